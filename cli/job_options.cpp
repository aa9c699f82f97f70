#include "job_options.h"
#include "terminal_report.h"
#include "termination.h"

#include "volume.h"
#include "volume_choice.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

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

// Takes "--name VALUE" or "--name=VALUE"; false when the value is missing.
bool takeValue(const QStringList& args, int& i, const QString& inlineValue, bool hasInline, QString& value)
{
    if (hasInline) {
        value = inlineValue;
        return true;
    }
    if (i + 1 >= args.size())
        return false;
    value = args.at(++i);
    return true;
}

}  // namespace

void reportNoDevice(const char* command)
{
    std::fprintf(stderr, "%s\n",
                 local(QCoreApplication::translate("MainTab", "Can not found Cartlink.")).constData());
    std::fprintf(stderr, "kestrel-cli %s: no %s found on:\n", command, kDriverFile);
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

bool parseJobOptions(const char* command, const char* usage, const JobOptionSet& accepted,
                     const QStringList& args, JobOptions& out)
{
    auto fail = [&](const QString& message) {
        usageError(command, usage, message);
        return false;
    };
    for (int i = 0; i < args.size(); ++i) {
        QString name = args.at(i);
        QString inlineValue;
        const int equals = name.startsWith(QLatin1String("--")) ? name.indexOf(QLatin1Char('=')) : -1;
        if (equals > 0) {
            inlineValue = name.mid(equals + 1);
            name.truncate(equals);
        }
        const bool hasInline = equals > 0;
        QString value;
        auto needValue = [&]() { return takeValue(args, i, inlineValue, hasInline, value); };

        if (name == QLatin1String("--old-adapter") && !hasInline) {
            out.oldAdapter = true;
        } else if (accepted.verify && name == QLatin1String("--verify") && !hasInline) {
            out.verify = true;
        } else if (accepted.force && name == QLatin1String("--force") && !hasInline) {
            out.force = true;
        } else if (accepted.dumpExtras && name == QLatin1String("--nes2") && !hasInline) {
            out.nes2 = true;
        } else if (accepted.dumpExtras && name == QLatin1String("--battery") && !hasInline) {
            out.battery = true;
        } else if (accepted.dumpExtras && name == QLatin1String("--dat")) {
            if (!needValue() || value.isEmpty())
                return fail(QStringLiteral("--dat needs a DAT file"));
            if (!QFileInfo(value).isFile())
                return fail(QStringLiteral("--dat: no such file: ") + value);
            out.datFiles << value;
        } else if (name == QLatin1String("--scripts")) {
            if (!needValue() || value.isEmpty())
                return fail(QStringLiteral("--scripts needs a folder"));
            if (!QFileInfo(value).isDir())
                return fail(QStringLiteral("--scripts: no such folder: ") + value);
            out.scriptFolder = QFileInfo(value).absoluteFilePath();
        } else if (accepted.mapper && name == QLatin1String("--mapper")) {
            if (!needValue() || !parseMapper(value, out.mapper))
                return fail(QStringLiteral("--mapper takes a number from 0 to 4095"));
        } else if (accepted.romSizes && (name == QLatin1String("--prg") || name == QLatin1String("--chr"))) {
            int64_t& size = name == QLatin1String("--prg") ? out.prgSize : out.chrSize;
            if (!needValue() || !parseSize(value, size))
                return fail(name + QStringLiteral(" takes a size in bytes, or with K or M (32K, 1M)"));
        } else if (accepted.ram && name == QLatin1String("--ram")) {
            if (!needValue() || !parseSize(value, out.ramSize))
                return fail(QStringLiteral("--ram takes a size in bytes, or with K or M (8K, 32K)"));
        } else if (accepted.mirroring && name == QLatin1String("--mirroring")) {
            if (!needValue() || !parseMirroring(value, out.mirroring))
                return fail(QStringLiteral("--mirroring takes h, v, 4 or none"));
        } else if (name.startsWith(QLatin1Char('-')) && name.size() > 1) {
            return fail(QStringLiteral("unknown option '") + args.at(i) + QStringLiteral("'"));
        } else if (out.file.isEmpty()) {
            out.file = name;
        } else {
            return fail(QStringLiteral("one file only, not also '") + name + QStringLiteral("'"));
        }
    }
    if (out.file.isEmpty())
        return fail(QStringLiteral("no file given"));
    return true;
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
void onInterrupt(int)
{
    FamicomThread* job = interruptible.load();
    if (job == nullptr || job->cancelRequested.load())
        endOnSignal(SIGINT);
    job->cancelRequested = true;
    static const char note[] =
        "\nkestrel-cli: stopping the job at its next step. Press Ctrl-C again to stop at "
        "once.\n";
    ssize_t ignored = ::write(STDERR_FILENO, note, sizeof note - 1);
    (void)ignored;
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

}  // namespace

int runJobInTerminal(const CartridgeJob& job)
{
    if (!QFileInfo::exists(job.scriptPath)) {
        std::fprintf(stderr, "%s\n%s\n",
                     local(QCoreApplication::translate("MainTab", "Not exists script file :")).constData(),
                     local(job.scriptPath).constData());
        return kExitJobFailed;
    }
    if (!deviceFound(commandOf(job.kind)))
        return kExitNoDevice;
    FamicomThread thread;
    TerminalReport report(TerminalReport::Progress::KibBarOnTerminal);
    int result = 0;
    QObject::connect(
        &thread, &FamicomThread::log, &thread, [&](const QString& t) { report.line(t); },
        Qt::DirectConnection);
    QObject::connect(
        &thread, &FamicomThread::set_progress, &thread,
        [&](int done, int total) { report.progress(done, total); }, Qt::DirectConnection);
    QObject::connect(
        &thread, &FamicomThread::error, &thread, [&](int r) { result = r; }, Qt::DirectConnection);

    report.line(jobStartLine(job.kind, job.filePath));
    interruptible = &thread;
    auto previous = std::signal(SIGINT, onInterrupt);
    startJob(thread, job);
    thread.wait();
    std::signal(SIGINT, previous);
    interruptible = nullptr;
    report.finish();
    report.line(result == 1 ? QCoreApplication::translate("MainTab", ">Success!")
                            : QCoreApplication::translate("MainTab", ">Operation failure."));
    if (thread.interrupted)
        return kExitInterrupted;
    return result == 1 ? kExitSuccess : kExitJobFailed;
}
