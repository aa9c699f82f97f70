#include <QCoreApplication>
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
