#include "job_options.h"

#include "command_line.h"
#include "exit_status.h"

#include <QFileInfo>

#include <algorithm>
#include <cstdio>

namespace {

QByteArray local(const QString& text)
{
    return text.toLocal8Bit();
}

bool parseMirroring(const QString& text, int& code)
{
    if (text == QLatin1String("h"))
        code = static_cast<int>(Mirroring::Horizontal);
    else if (text == QLatin1String("v"))
        code = static_cast<int>(Mirroring::Vertical);
    else if (text == QLatin1String("4"))
        code = static_cast<int>(Mirroring::FourScreen);
    else if (text == QLatin1String("none"))
        code = static_cast<int>(Mirroring::Unspecified);
    else
        return false;
    return true;
}

bool parseMapper(const QString& text, int& mapper)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok || value < 0 || value > 4095)
        return false;
    mapper = value;
    return true;
}

bool parseSubmapper(const QString& text, int& submapper)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok || value < 0 || value > 15)
        return false;
    submapper = value;
    return true;
}

}  // namespace

int usageError(const char* command, const char* usage, const QString& message)
{
    std::fprintf(stderr, "kestrel-cli %s: %s\nusage: kestrel-cli %s %s\n", command,
                 local(message).constData(), command, usage);
    return kExitUsage;
}

bool parseSwitchesOnly(const char* command, const char* usage, CommandLine& line, const QStringList& args)
{
    if (!line.parse(args)) {
        usageError(command, usage,
                   QStringLiteral("unknown option '") + line.offending() + QStringLiteral("'"));
        return false;
    }
    if (!line.positional().isEmpty()) {
        usageError(command, usage,
                   QStringLiteral("unknown option '") + line.positional().first() + QStringLiteral("'"));
        return false;
    }
    return true;
}

bool parseSize(const QString& input, int64_t& bytes)
{
    QString text = input.trimmed();
    if (text.endsWith(QLatin1String("iB")))
        text.chop(2);
    int64_t unit = 1;
    if (text.endsWith(QLatin1Char('K'), Qt::CaseInsensitive))
        unit = 1024;
    else if (text.endsWith(QLatin1Char('M'), Qt::CaseInsensitive))
        unit = 1024 * 1024;
    if (unit != 1)
        text.chop(1);
    bool ok = false;
    const qulonglong n = text.toULongLong(&ok, 10);
    if (!ok || text.isEmpty() || !text.at(0).isDigit() || n > (qulonglong{1} << 32))
        return false;
    bytes = static_cast<int64_t>(n) * unit;
    return true;
}

namespace {

// A value option of the job commands, with the one line that says what it
// takes; the same line answers a missing and a wrong value.
struct JobValueOption {
    const char* name;
    const char* valueName;
    bool JobOptionSet::*accepted;
    const char* mistake;
    bool (*read)(const QString& value, JobOptions& out);
};

const JobValueOption kValueOptions[] = {
    {"mapper", "N", &JobOptionSet::mapper, "--mapper takes a number from 0 to 4095",
     [](const QString& v, JobOptions& o) { return parseMapper(v, o.mapper); }},
    {"submapper", "N", &JobOptionSet::mapper, "--submapper takes a number from 0 to 15",
     [](const QString& v, JobOptions& o) { return parseSubmapper(v, o.submapper); }},
    {"prg", "SIZE", &JobOptionSet::romSizes, "--prg takes a size in bytes, or with K or M (32K, 1M)",
     [](const QString& v, JobOptions& o) { return parseSize(v, o.prgSize); }},
    {"chr", "SIZE", &JobOptionSet::romSizes, "--chr takes a size in bytes, or with K or M (32K, 1M)",
     [](const QString& v, JobOptions& o) { return parseSize(v, o.chrSize); }},
    {"ram", "SIZE", &JobOptionSet::ram, "--ram takes a size in bytes, or with K or M (8K, 32K)",
     [](const QString& v, JobOptions& o) { return parseSize(v, o.ramSize); }},
    {"mirroring", "h|v|4|none", &JobOptionSet::mirroring, "--mirroring takes h, v, 4 or none",
     [](const QString& v, JobOptions& o) { return parseMirroring(v, o.mirroring); }},
};

struct JobSwitch {
    const char* name;
    bool JobOptionSet::*accepted;
    bool JobOptions::*value;
};

const JobSwitch kSwitches[] = {
    {"old-adapter", nullptr, &JobOptions::oldAdapter},
    {"verbose", nullptr, &JobOptions::verbose},
    {"verify", &JobOptionSet::verify, &JobOptions::verify},
    {"force", &JobOptionSet::force, &JobOptions::force},
    {"slow-flash", &JobOptionSet::slowFlash, &JobOptions::slowFlash},
    {"nes2", &JobOptionSet::dumpExtras, &JobOptions::nes2},
    {"battery", &JobOptionSet::dumpExtras, &JobOptions::battery},
    {"probe", &JobOptionSet::probe, &JobOptions::probe},
    {"allow-low-writes", &JobOptionSet::probe, &JobOptions::allowLowWrites},
    {"plain-header", &JobOptionSet::dumpExtras, &JobOptions::plainHeader},
};

bool accepts(const JobOptionSet& accepted, bool JobOptionSet::*flag)
{
    return flag == nullptr || accepted.*flag;
}

QList<QCommandLineOption> jobCommandOptions(const JobOptionSet& accepted)
{
    QList<QCommandLineOption> options;
    for (const JobSwitch& s : kSwitches)
        if (accepts(accepted, s.accepted))
            options << switchOption(s.name);
    for (const JobValueOption& o : kValueOptions)
        if (accepts(accepted, o.accepted))
            options << valueOption(o.name, o.valueName);
    options << valueOption("scripts", "DIR");
    if (accepted.dumpExtras)
        options << valueOption("dat", "FILE");
    return options;
}

QString missingValueMistake(const QString& option)
{
    if (option == QLatin1String("--dat"))
        return QStringLiteral("--dat needs a DAT file");
    if (option == QLatin1String("--scripts"))
        return QStringLiteral("--scripts needs a folder");
    for (const JobValueOption& o : kValueOptions)
        if (option == QLatin1String("--") + QLatin1String(o.name))
            return QString::fromLatin1(o.mistake);
    return QStringLiteral("unknown option '") + option + QStringLiteral("'");
}

// Each DAT named must exist: the user asked for its entries.
QString readDatFiles(const QStringList& values, JobOptions& out)
{
    for (const QString& value : values) {
        if (value.isEmpty())
            return QStringLiteral("--dat needs a DAT file");
        if (!QFileInfo(value).isFile())
            return QStringLiteral("--dat: no such file: ") + value;
        out.datFiles << value;
    }
    return QString();
}

QString readJobOptions(const CommandLine& line, const JobOptionSet& accepted, JobOptions& out)
{
    for (const JobSwitch& s : kSwitches)
        if (accepts(accepted, s.accepted) && line.isSet(QLatin1String(s.name)))
            out.*s.value = true;
    for (const JobValueOption& o : kValueOptions) {
        const QString name = QLatin1String(o.name);
        if (!accepts(accepted, o.accepted) || !line.isSet(name))
            continue;
        if (!o.read(line.value(name), out))
            return QString::fromLatin1(o.mistake);
    }
    if (line.isSet(QStringLiteral("scripts"))) {
        const QString folder = line.value(QStringLiteral("scripts"));
        if (folder.isEmpty())
            return QStringLiteral("--scripts needs a folder");
        if (!QFileInfo(folder).isDir())
            return QStringLiteral("--scripts: no such folder: ") + folder;
        out.scriptFolder = QFileInfo(folder).absoluteFilePath();
    }
    if (accepted.dumpExtras) {
        const QString mistake = readDatFiles(line.values(QStringLiteral("dat")), out);
        if (!mistake.isEmpty())
            return mistake;
    }
    const QStringList files = line.positional();
    if (files.isEmpty())
        return QStringLiteral("no file given");
    if (files.size() > 1)
        return QStringLiteral("one file only, not also '") + files.at(1) + QStringLiteral("'");
    out.file = files.first();
    return QString();
}

}  // namespace

bool parseJobOptions(const char* command, const char* usage, const JobOptionSet& accepted,
                     const QStringList& args, JobOptions& out)
{
    CommandLine line(jobCommandOptions(accepted));
    QString mistake;
    if (!line.parse(args))
        mistake = line.mistake() == CommandLine::Mistake::MissingValue
                      ? missingValueMistake(line.offending())
                      : QStringLiteral("unknown option '") + line.offending() + QStringLiteral("'");
    else
        mistake = readJobOptions(line, accepted, out);
    if (mistake.isEmpty())
        return true;
    usageError(command, usage, mistake);
    return false;
}

JobChoices jobChoices(const JobOptions& options)
{
    JobChoices choices;
    choices.file = options.file;
    choices.scriptFolder = options.scriptFolder;
    choices.mapper = options.mapper;
    choices.submapper = std::max(options.submapper, 0);
    choices.prgSize = static_cast<int32_t>(std::max<int64_t>(options.prgSize, 0));
    choices.chrSize = static_cast<int32_t>(std::max<int64_t>(options.chrSize, 0));
    choices.mirroring = std::max(options.mirroring, 0);
    choices.oldAdapter = options.oldAdapter;
    choices.verify = options.verify;
    choices.scriptTrace = options.verbose;
    return choices;
}
