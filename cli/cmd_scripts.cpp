// kestrel-cli scripts [--long] [--scripts DIR]
//
// Lists the mapper scripts that jobs would use, one line each: the mapper
// number, the jobs the script can do and the boards it names, within 80
// columns unless --long asks for the whole description. Exit status 1 when
// the folder holds none.
#include "cli_command.h"
#include "command_line.h"
#include "job_options.h"

#include "requests/cartridge_job_request.h"

#include "requests/mapper_script_list.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <cstdio>

namespace {

const char kName[] = "scripts";
const char kUsage[] = "[--long] [--scripts DIR]";

// A terminal's width, less the mapper and jobs columns before the boards.
constexpr int kBoardColumns = 80 - 31;

QString jobsOf(const MapperScriptInfo& script)
{
    QStringList jobs;
    if (script.dumps)
        jobs << QStringLiteral("dump");
    if (script.savesRam)
        jobs << QStringLiteral("save RAM");
    if (script.flashes)
        jobs << QStringLiteral("flash");
    return jobs.join(QStringLiteral(", "));
}

// The boards within the line: a description reads "NAME (iNES mapper N):
// details", and the mapper is in its own column already.
QString shortBoards(const QString& description)
{
    QString text = description;
    text.remove(QRegularExpression(QStringLiteral(" \\(iNES mapper \\d+\\)")));
    if (text.size() <= kBoardColumns)
        return text;
    const int cut = text.lastIndexOf(QLatin1Char(' '), kBoardColumns - 3);
    return text.left(cut > 0 ? cut : kBoardColumns - 3) + QStringLiteral("...");
}

int run(const QStringList& args)
{
    CommandLine line({switchOption("long"), valueOption("scripts", "DIR")});
    if (!line.parse(args))
        return usageError(kName, kUsage, QStringLiteral("unknown argument '") + line.offending() + "'");
    if (!line.positional().isEmpty())
        return usageError(kName, kUsage,
                          QStringLiteral("unknown argument '") + line.positional().first() + "'");
    const QString folder =
        line.isSet(QStringLiteral("scripts")) ? line.value(QStringLiteral("scripts")) : mapperScriptFolder();
    const std::vector<MapperScriptInfo> scripts = listMapperScripts(folder);
    const QByteArray where = QFileInfo(folder).absoluteFilePath().toLocal8Bit();
    if (scripts.empty()) {
        std::fprintf(stderr, "kestrel-cli scripts: no mapper scripts (N.nut) in %s\n", where.constData());
        return kExitJobFailed;
    }
    std::printf("Mapper scripts in %s:\n", where.constData());
    std::printf("%-7s %-22s %s\n", "mapper", "jobs", "boards");
    for (const MapperScriptInfo& script : scripts) {
        const QString description = script.description.isEmpty()
                                        ? QStringLiteral("(the script names no boards)")
                                    : line.isSet(QStringLiteral("long")) ? script.description
                                                                         : shortBoards(script.description);
        std::printf("%-7d %-22s %s\n", script.mapper, jobsOf(script).toLocal8Bit().constData(),
                    description.toLocal8Bit().constData());
    }
    return kExitSuccess;
}

const CliCommandRegistration registration{
    CliCommand{kName, kUsage, "list the mapper scripts and the boards they cover", &run,
               "One line per script: the mapper number, the jobs it can do, the boards it names,\n"
               "in 80 columns.\n\n"
               "options:\n"
               "  --long         the boards' whole description, however long the lines\n"
               "  --scripts DIR  list the scripts in DIR instead of the program's own\n\n"
               "exit status:\n  0  success\n  1  the folder holds no mapper scripts\n  2  wrong usage\n"}};

}  // namespace
