#include "job_options.h"
#include "command_line.h"
#include "terminal_report.h"
#include "system_console.h"
#include "termination.h"

#include "jobs/script_sizes.h"

#include "device/volume.h"
#include "device/volume_choice.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "requests/job_files_check.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>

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

void reportNoDevice(const char* command)
{
    std::fprintf(stderr, "%s\n",
                 local(QCoreApplication::translate("MainTab", "Can not found Cartlink.")).constData());
    std::fprintf(stderr, "kestrel-cli %s: no %s found on:\n", command, kDriverFile);
    if (!restricted_device_root().empty()) {
        // The user named the device; nothing else was looked at.
        std::fprintf(stderr, "  --device %s\n", restricted_device_root().c_str());
        std::fprintf(stderr,
                     "Check that the Cartlink is plugged in and that %s is where its volume is mounted.\n",
                     restricted_device_root().c_str());
        return;
    }
    const char* named = std::getenv("KESTREL_DEVICE_ROOT");
    if (named == nullptr || *named == '\0') {
        std::fprintf(stderr, "  KESTREL_DEVICE_ROOT: not set\n");
    } else {
        std::fprintf(stderr, "  KESTREL_DEVICE_ROOT=%s:\n", named);
        for (const VolumeCandidate& c : environment_candidates())
            std::fprintf(stderr, "    %s\n", c.root.c_str());
    }
    // The same rule as the search: only removable volumes are tried, and on
    // Windows none below the start letter.
    const char first = start_letter("NES");
    int tried = 0;
    for (const VolumeCandidate& c : system_candidates()) {
        if (!c.removable || (c.letter != 0 && c.letter < first))
            continue;
        if (tried++ == 0)
            std::fprintf(stderr, "  mounted removable volumes:\n");
        std::fprintf(stderr, "    %s\n", c.root.c_str());
    }
    if (tried == 0)
        std::fprintf(stderr, "  mounted removable volumes: none\n");
    std::fprintf(stderr,
                 "Plug the Cartlink in and wait until its volume is mounted, or name the folder where it "
                 "is mounted: KESTREL_DEVICE_ROOT=/path/to/volume kestrel-cli %s ...\n",
                 command);
}

bool deviceFound(const char* command)
{
    if (find_device("NES"))
        return true;
    reportNoDevice(command);
    return false;
}

int printCartridgeInfo(const char* command, const CartridgeInfo& info)
{
    if (info.status == CartridgeInfo::Status::NoDevice) {
        reportNoDevice(command);
        return kExitNoDevice;
    }
    FILE* out = info.status == CartridgeInfo::Status::Found ? stdout : stderr;
    for (QString line : cartridgeInfoLines(info)) {
        // The first line starts with a Windows line break meant for the
        // console view; a terminal only needs the newline.
        line.remove(QLatin1Char('\r'));
        std::fprintf(out, "%s\n", local(line).constData());
    }
    std::fflush(out);
    switch (info.status) {
    case CartridgeInfo::Status::Found:
        return kExitSuccess;
    case CartridgeInfo::Status::Unknown:
        return kExitNotInCatalogue;
    default:
        return kExitJobFailed;
    }
}

int usageError(const char* command, const char* usage, const QString& message)
{
    std::fprintf(stderr, "kestrel-cli %s: %s\nusage: kestrel-cli %s %s\n", command,
                 local(message).constData(), command, usage);
    return kExitUsage;
}

bool parseSwitchesOnly(const char* command, const char* usage, CommandLine& line, const QStringList& args)
{
    if (!line.parse(args)) {
        usageError(command, usage, QStringLiteral("unknown option '") + line.offending() + QStringLiteral("'"));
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

QString scriptPathFor(const JobOptions& options, int mapper)
{
    const QString folder = options.scriptFolder.isEmpty() ? mapperScriptFolder() : options.scriptFolder;
    return mapperScriptPath(folder, mapper);
}

namespace {

// The job thread that Ctrl-C reaches. Only atomic loads and stores happen in
// the handler.
std::atomic<FamicomThread*> interruptible{nullptr};

// The first Ctrl-C asks the job to stop at its next device operation or
// script instruction; a second one, while that request is still pending,
// ends the program at once.
void onInterrupt(int signal)
{
    keepHandling(signal, onInterrupt);
    FamicomThread* job = interruptible.load();
    if (job == nullptr || job->cancelRequested.load()) {
        endOnSignalAfterBatch(SIGINT);
        return;
    }
    job->cancelRequested = true;
    static const char note[] =
        "\nkestrel-cli: stopping the job at its next step. Press Ctrl-C again to stop at "
        "once.\n";
    writeToStandardErrorNow(note, sizeof note - 1);
}

}  // namespace

namespace {

const char* commandOf(JobKind kind)
{
    switch (kind) {
    case JobKind::DumpRom:
        return "dump";
    case JobKind::ReadRam:
        return "read-ram";
    case JobKind::WriteRam:
        return "write-ram";
    case JobKind::FlashRom:
        return "flash";
    }
    return "job";
}

// Sizes that the script says its board never has are a mistake of the
// command's, told in one line before the device is looked for. A script
// whose declaration is broken cannot run at all.
int refusedSizes(const CartridgeJob& job)
{
    if (job.kind == JobKind::FlashRom)
        return kExitSuccess;
    ScriptSizes sizes;
    QString reason;
    if (!read_script_sizes(job.scriptPath, sizes, reason, job.submapper)) {
        std::fprintf(stderr, "kestrel-cli %s: %s\n", commandOf(job.kind), local(reason).constData());
        return kExitJobFailed;
    }
    const QString refusal =
        job.kind == JobKind::DumpRom
            ? dump_size_refusal(sizes, job.mapper, job.prgSize, job.chrSize, job.submapper)
            : ram_size_refusal(sizes, job.mapper, job.ramSize, job.submapper);
    if (refusal.isEmpty())
        return kExitSuccess;
    std::fprintf(stderr, "kestrel-cli %s: %s\n", commandOf(job.kind), local(refusal).constData());
    return kExitUsage;
}

// The result line, a hint where the user can get past a refusal, and the
// exit status: all from how the run ended.
int reportOutcome(TerminalReport& report, JobOutcome outcome)
{
    if (succeeded(outcome))
        report.line(QCoreApplication::translate("MainTab", ">Success!"));
    else
        report.errorLine(QCoreApplication::translate("MainTab", ">Operation failure."));
    switch (outcome) {
    case JobOutcome::Succeeded:
        return kExitSuccess;
    case JobOutcome::Interrupted:
        return kExitInterrupted;
    case JobOutcome::DeviceNotFound:
        return kExitNoDevice;
    case JobOutcome::UnknownChipRefused:
        std::fprintf(stderr, "kestrel-cli flash: nothing was erased; if you know that the cartridge is "
                             "rewritable, give --force to flash it all the same\n");
        return kExitJobFailed;
    case JobOutcome::BankLatchModeMissing:
        std::fprintf(stderr, "kestrel-cli flash: nothing was erased; this firmware cannot program this "
                             "board itself: give --slow-flash to program it through plain CPU writes, which "
                             "takes far longer\n");
        return kExitJobFailed;
    case JobOutcome::Failed:
        break;
    }
    return kExitJobFailed;
}

}  // namespace

int runJobInTerminal(const CartridgeJob& job, const QStringList& datFiles, const QStringList& afterStart)
{
    const QString clash = jobOutputClash(job, datFiles);
    if (!clash.isEmpty()) {
        std::fprintf(stderr, "kestrel-cli %s: %s\n", commandOf(job.kind), local(clash).constData());
        return kExitUsage;
    }
    if (!QFileInfo::exists(job.scriptPath)) {
        std::fprintf(stderr, "%s\n%s\n",
                     local(QCoreApplication::translate("MainTab", "Not exists script file :")).constData(),
                     local(job.scriptPath).constData());
        return kExitJobFailed;
    }
    const QString unreadable = jobInputProblem(job);
    if (!unreadable.isEmpty()) {
        std::fprintf(stderr, "kestrel-cli %s: %s\n", commandOf(job.kind), local(unreadable).constData());
        return kExitJobFailed;
    }
    if (const int refused = refusedSizes(job))
        return refused;
    if (!deviceFound(commandOf(job.kind)))
        return kExitNoDevice;
    FamicomThread thread;
    thread.cancelIsCtrlC = true;
    TerminalReport report(TerminalReport::Progress::KibBarOnTerminal);
    // As showWorkerIn, but the job's reasons for failing go where errors go;
    // its progress lines and results stay on stdout.
    QObject::connect(
        &thread, &FamicomThread::set_progress, &thread,
        [&report](int done, int total) { report.progress(done, total); }, Qt::DirectConnection);
    QObject::connect(
        &thread, &FamicomThread::log, &thread,
        [&report, &thread](const QString& text) {
            if (thread.failureLine())
                report.errorLine(text);
            else
                report.line(text);
        },
        Qt::DirectConnection);

    report.line(jobStartLine(job.kind, job.filePath));
    for (const QString& line : afterStart)
        report.line(line);
    interruptible = &thread;
    auto previous = std::signal(SIGINT, onInterrupt);
    startJob(thread, job);
    thread.wait();
    std::signal(SIGINT, previous);
    interruptible = nullptr;
    report.finish();
    return reportOutcome(report, thread.outcome());
}
