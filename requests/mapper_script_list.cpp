#include "mapper_script_list.h"

#include <QDir>
#include "files/qt_input_file.h"
#include "jobs/engine/script_include.h"
#include "jobs/shipped_library.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <set>

namespace {

// Scripts open with a comment that names their boards; its first paragraph
// (up to the first empty comment line) is the description.
QString openingParagraph(const QString& text)
{
    QStringList words;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.startsWith(QLatin1String("//")))
            break;
        const QString content = trimmed.mid(2).trimmed();
        if (content.isEmpty())
            break;
        words << content;
    }
    return words.join(QLatin1Char(' '));
}

bool defines(const QString& text, const char* entry)
{
    return text.contains(
        QRegularExpression(QStringLiteral("\\bfunction\\s+%1\\s*\\(").arg(QLatin1String(entry))));
}

// The name back as QFile takes it, from input_file.h's form.
QString qtFileName(const std::string& name)
{
#ifdef _WIN32
    return QString::fromStdString(name);
#else
    return QFile::decodeName(QByteArray::fromStdString(name));
#endif
}

// A script's text followed by the text of every file it includes, as a job
// would find them (its own folder first, then the program's library), so
// that entry points kept in a board family's library file count. A file
// that cannot be included adds nothing; the job would say why.
QString withIncluded(const QString& text, const std::string& scriptFolder, std::set<std::string>& seen)
{
    static const QRegularExpression include(QStringLiteral("^\\s*include\\(\\s*\"([^\"\\n]+)\"\\s*\\)"),
                                            QRegularExpression::MultilineOption);
    QString all = text;
    for (auto it = include.globalMatch(text); it.hasNext();) {
        std::string reason;
        const std::string path = resolve_script_include(it.next().captured(1).toStdString(), scriptFolder,
                                                        shipped_library_folder(), reason);
        if (path.empty() || !seen.insert(path).second)
            continue;
        QFile in;
        QString why;
        if (openRegularInput(in, qtFileName(path), why))
            all += QLatin1Char('\n') + withIncluded(QString::fromUtf8(in.read(1 << 20)), scriptFolder, seen);
    }
    return all;
}

}  // namespace

std::vector<MapperScriptInfo> listMapperScripts(const QString& folder)
{
    std::vector<MapperScriptInfo> scripts;
    const QDir dir(folder);
    const QRegularExpression name(QStringLiteral("^(\\d{1,4})\\.nut$"));
    for (const QString& file : dir.entryList({QStringLiteral("*.nut")}, QDir::Files | QDir::Readable)) {
        const auto match = name.match(file);
        if (!match.hasMatch())
            continue;
        QFile in;
        QString reason;
        if (!openRegularInput(in, dir.filePath(file), reason))
            continue;
        // A script is a few kilobytes; anything far larger is not one.
        const QString text = QString::fromUtf8(in.read(1 << 20));
        MapperScriptInfo info;
        info.mapper = match.captured(1).toInt();
        info.path = dir.filePath(file);
        info.description = openingParagraph(text);
        std::set<std::string> seen;
        const QString code = withIncluded(text, inputFileName(dir.absolutePath()), seen);
        info.dumps = defines(code, "cpu_dump");
        info.savesRam = defines(code, "ram_dump");
        info.flashes = defines(code, "cpu_flash");
        scripts.push_back(info);
    }
    std::sort(scripts.begin(), scripts.end(),
              [](const MapperScriptInfo& a, const MapperScriptInfo& b) { return a.mapper < b.mapper; });
    return scripts;
}

QString scriptBoardName(const QString& scriptPath)
{
    QFile in(scriptPath);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(in.read(1 << 20));
    static const QRegularExpression board(QStringLiteral("^\\s*const\\s+BOARD\\s*=\\s*\"([^\"\\n]*)\""),
                                          QRegularExpression::MultilineOption);
    const QString declared = board.match(text).captured(1);
    if (!declared.isEmpty())
        return declared;
    // Scripts that declare none name their board where their opening comment
    // names the mapper: "// MMC3 boards (iNES mapper 4): ...".
    static const QRegularExpression named(
        QStringLiteral("^//\\s*([^(\\n]+?)(?:\\s+boards?)?\\s*\\(iNES mapper"));
    return named.match(text).captured(1);
}
