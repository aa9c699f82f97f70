#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include "app/build_date.h"
#include "app/tab_dialog.h"
#include "app/translation.h"

namespace {

enum class Catalogue { None, Chinese, Japanese, Broken };

struct Case {
    const char* what;
    Catalogue chs;  // what lies in kit3_chs.qm, if anything
    Catalogue jpn;  // what lies in kit3_jpn.qm, if anything
    const char* chosen;
    const char* word;  // the fixture's translation of "Update"/"build"; empty for English
};

void place(const QString& dir, const char* name, Catalogue what)
{
    const QString target = dir + "/" + name;
    switch (what) {
    case Catalogue::None:
        return;
    case Catalogue::Chinese:
        ASSERT_TRUE(QFile::copy(KESTREL_TEST_QM_DIR "/chs.qm", target));
        return;
    case Catalogue::Japanese:
        ASSERT_TRUE(QFile::copy(KESTREL_TEST_QM_DIR "/jpn.qm", target));
        return;
    case Catalogue::Broken: {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a catalogue\n");
        return;
    }
    }
}

}  // namespace

TEST(Translation, ChineseFirstThenJapaneseElseEnglish)
{
    const Case cases[] = {
        {"both", Catalogue::Chinese, Catalogue::Japanese, "kit3_chs.qm", "中文"},
        {"only Japanese", Catalogue::None, Catalogue::Japanese, "kit3_jpn.qm", "日本語"},
        {"none", Catalogue::None, Catalogue::None, "", ""},
        {"broken Chinese hides a valid Japanese", Catalogue::Broken, Catalogue::Japanese, "kit3_chs.qm", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        place(dir.path(), "kit3_chs.qm", c.chs);
        place(dir.path(), "kit3_jpn.qm", c.jpn);

        QTranslator translator;
        const QString chosen = installTranslation(translator, dir.path());
        EXPECT_EQ(chosen, *c.chosen ? dir.path() + "/" + c.chosen : QString());

        TabDialog dialog;
        const QString word = QString::fromUtf8(c.word);
        EXPECT_EQ(dialog.tabWidget->tabText(1), word.isEmpty() ? "Update" : "Update " + word);
        // A translated prefix still ends in the untouched build date.
        const QString prefix = word.isEmpty() ? "Cartlink 3.0 build - " : "Cartlink 3.0 " + word + " - ";
        EXPECT_EQ(dialog.windowTitle(), prefix + buildDate());
        QCoreApplication::removeTranslator(&translator);
    }
}

// Without a catalogue beside the executable the language comes from --language,
// then from the user's languages, from the catalogues of an installed tree
// (share/kestrel/translations) or of a Windows folder (translations/).
TEST(Translation, RequestedThenBesideThenLocaleFromInstalledCatalogues)
{
    struct LocaleCase {
        const char* what;
        const char* installedIn;  // folder under the prefix holding both catalogues
        bool chineseBeside;
        const char* requested;
        QStringList languages;
        const char* chosen;  // relative to the prefix; empty for English
    };
    const LocaleCase cases[] = {
        {"Japanese locale, installed tree",
         "share/kestrel/translations",
         false,
         "",
         {"ja_JP.UTF-8"},
         "share/kestrel/translations/kit3_jpn.qm"},
        {"Chinese locale, Windows folder",
         "bin/translations",
         false,
         "",
         {"zh-CN", "en-US"},
         "bin/translations/kit3_chs.qm"},
        {"the first language Kestrel speaks wins",
         "share/kestrel/translations",
         false,
         "",
         {"de_DE.UTF-8", "en", "ja"},
         ""},
        {"an unspoken language alone is English", "share/kestrel/translations", false, "", {"fr_FR"}, ""},
        {"a catalogue beside the executable beats the locale",
         "share/kestrel/translations",
         true,
         "",
         {"ja_JP.UTF-8"},
         "bin/kit3_chs.qm"},
        {"--language beats the catalogue beside",
         "share/kestrel/translations",
         true,
         "ja",
         {},
         "share/kestrel/translations/kit3_jpn.qm"},
        {"--language en beats everything", "share/kestrel/translations", true, "en", {"ja"}, ""},
        {"nothing installed", "elsewhere", false, "", {"ja_JP.UTF-8"}, ""},
    };
    for (const LocaleCase& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir prefix;
        ASSERT_TRUE(prefix.isValid());
        const QString bin = prefix.filePath("bin");
        const QString installed = prefix.filePath(c.installedIn);
        ASSERT_TRUE(QDir().mkpath(bin));
        ASSERT_TRUE(QDir().mkpath(installed));
        place(installed, "kit3_chs.qm", Catalogue::Chinese);
        place(installed, "kit3_jpn.qm", Catalogue::Japanese);
        if (c.chineseBeside)
            place(bin, "kit3_chs.qm", Catalogue::Chinese);

        QTranslator translator;
        const QString chosen =
            installTranslation(translator, bin, QString::fromLatin1(c.requested), c.languages);
        EXPECT_EQ(chosen, *c.chosen ? prefix.filePath(c.chosen) : QString());
        QCoreApplication::removeTranslator(&translator);
    }
}

TEST(Translation, LocaleLanguagesFollowPosixPrecedence)
{
    struct Env {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* language;
        const char* first;
    };
    const Env cases[] = {
        {"", "", "ja_JP.UTF-8", "", "ja_JP.UTF-8"},
        {"zh_CN.UTF-8", "", "ja_JP.UTF-8", "", "zh_CN.UTF-8"},
        {"", "C.UTF-8", "ja_JP.UTF-8", "ja", "en"},
        {"", "", "en_GB.UTF-8", "zh_CN:en", "zh_CN"},
    };
    for (const Env& e : cases) {
        SCOPED_TRACE(e.first);
        qputenv("LC_ALL", e.lcAll);
        qputenv("LC_MESSAGES", e.lcMessages);
        qputenv("LANG", e.lang);
        qputenv("LANGUAGE", e.language);
        const QStringList languages = localeLanguages();
        ASSERT_FALSE(languages.isEmpty());
        EXPECT_EQ(languages.first(), QString::fromLatin1(e.first));
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"})
        qunsetenv(variable);
}
