#include "app/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const char* const kChinese = "kit3_chs.qm";
const char* const kJapanese = "kit3_jpn.qm";

// Where the catalogues lie when none is next to the executable: a Windows
// folder keeps them in translations/, an installed tree in
// share/kestrel/translations, and a build tree in translations/ beside app/.
QStringList installedFolders(const QString& dir)
{
    return {dir + QStringLiteral("/translations"), dir + QStringLiteral("/../share/kestrel/translations"),
            dir + QStringLiteral("/../translations")};
}

QString findInstalled(const QString& dir, const char* name)
{
    for (const QString& folder : installedFolders(dir)) {
        const QString path = QDir::cleanPath(folder + QLatin1Char('/') + QLatin1String(name));
        if (QFile::exists(path))
            return path;
    }
    return QString();
}

QString besideExecutable(const QString& dir)
{
    for (const char* name : {kChinese, kJapanese}) {
        const QString path = dir + QLatin1Char('/') + QLatin1String(name);
        if (QFile::exists(path))
            return path;
    }
    return QString();
}

// The catalogue for a language code, or nullptr for English (and for
// languages Kestrel does not speak). Any Chinese takes the Simplified one,
// which a reader of Traditional Chinese reads more easily than English.
const char* catalogueFor(const QString& language)
{
    const QString code = language.toLower();
    if (code.startsWith(QLatin1String("zh")))
        return kChinese;
    if (code.startsWith(QLatin1String("ja")))
        return kJapanese;
    return nullptr;
}

bool speaks(const QString& language)
{
    const QString code = language.toLower();
    return catalogueFor(code) != nullptr || code == QLatin1String("en") ||
           code.startsWith(QLatin1String("en-")) || code.startsWith(QLatin1String("en_"));
}

QString fromLocale(const QString& dir, const QStringList& uiLanguages)
{
    for (const QString& language : uiLanguages) {
        if (!speaks(language))
            continue;
        const char* name = catalogueFor(language);
        return name == nullptr ? QString() : findInstalled(dir, name);
    }
    return QString();
}

QString choose(const QString& dir, const QString& requested, const QStringList& uiLanguages)
{
    if (!requested.isEmpty()) {
        const char* name = catalogueFor(requested);
        if (name == nullptr)
            return QString();
        const QString beside = dir + QLatin1Char('/') + QLatin1String(name);
        return QFile::exists(beside) ? beside : findInstalled(dir, name);
    }
    const QString beside = besideExecutable(dir);
    return beside.isEmpty() ? fromLocale(dir, uiLanguages) : beside;
}

}  // namespace

QString installTranslation(QTranslator& translator, const QString& dir, const QString& requested,
                           const QStringList& uiLanguages)
{
    const QString path = choose(dir, requested, uiLanguages);
    if (path.isEmpty())
        return path;
    // A catalogue that fails to load is not reported: the texts stay English.
    (void)translator.load(path);
    QCoreApplication::installTranslator(&translator);
    return path;
}

QStringList localeLanguages()
{
    // The message locale as POSIX defines it; "C" and "POSIX" are the
    // program's own language, English, whatever else is set.
    QString messages;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = qEnvironmentVariable(variable);
        if (!messages.isEmpty())
            break;
    }
    if (messages == QLatin1String("C") || messages.startsWith(QLatin1String("C.")) ||
        messages == QLatin1String("POSIX"))
        return {QStringLiteral("en")};
    QStringList languages;
    // LANGUAGE is a list of preferences ahead of the locale, which Qt's
    // locale does not read.
    if (!messages.isEmpty())
        languages << qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts) << messages;
    // Elsewhere (Windows) the system's list of display languages.
    languages << QLocale::system().uiLanguages();
    return languages;
}

bool isKnownLanguage(const QString& language)
{
    return language == QLatin1String("zh") || language == QLatin1String("ja") ||
           language == QLatin1String("en");
}

bool installToolkitTranslation(QTranslator& translator, const QString& catalogue, const QString& dir)
{
    const QString name = QFileInfo(catalogue).fileName();
    const QString qtName = name == QLatin1String(kChinese)    ? QStringLiteral("qtbase_zh_CN")
                           : name == QLatin1String(kJapanese) ? QStringLiteral("qtbase_ja")
                                                              : QString();
    if (qtName.isEmpty())
        return false;
    QStringList folders{QLibraryInfo::location(QLibraryInfo::TranslationsPath)};
    folders << installedFolders(dir);
    for (const QString& folder : folders) {
        if (translator.load(qtName, folder)) {
            QCoreApplication::installTranslator(&translator);
            return true;
        }
    }
    return false;
}
