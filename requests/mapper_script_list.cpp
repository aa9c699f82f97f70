#include "mapper_script_list.h"

#include <QDir>
#include "files/qt_input_file.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>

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
        info.dumps = defines(text, "cpu_dump");
        info.savesRam = defines(text, "ram_dump");
        info.flashes = defines(text, "cpu_flash");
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
