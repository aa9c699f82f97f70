#include "job_runner.h"

#include "device_report.h"
#include "exit_status.h"
#include "system_console.h"
#include "terminal_report.h"
#include "termination.h"

#include "jobs/famicom_thread.h"
#include "jobs/script_sizes.h"
#include "requests/cartridge_job_request.h"
#include "requests/job_files_check.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <mutex>
#include <utility>

namespace {

QByteArray local(const QString& text)
{
    return text.toLocal8Bit();
}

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

// The start line announces a job that has reached the device, so it waits
// for the job's first line (the bar has its own line, and every run ends
// with a full one): a job that finds no device prints nothing on stdout. The reasons for failing that come
// before that wait with it, so that the terminal shows every line in its order. The job's lines arrive on its
// own thread.
class HeldStartLines {
public:
    HeldStartLines(TerminalReport& report, QStringList lines) : report_(report), start_(std::move(lines)) {}

    void line(const QString& text, bool failure)
    {
        std::lock_guard<std::mutex> hold(mutex_);
        if (!released_ && failure) {
            failures_ << text;
            return;
        }
        releaseHeld();
        if (failure)
            report_.errorLine(text);
        else
            report_.line(text);
    }

    // After the run; a job that found no device never announces itself.
    void end(JobOutcome outcome)
    {
        std::lock_guard<std::mutex> hold(mutex_);
        if (outcome == JobOutcome::DeviceNotFound)
            start_.clear();
        releaseHeld();
    }

private:
    void releaseHeld()
    {
        if (released_)
            return;
        released_ = true;
        for (const QString& text : start_)
            report_.line(text);
        for (const QString& text : failures_)
            report_.errorLine(text);
    }

    std::mutex mutex_;
    TerminalReport& report_;
    QStringList start_;
    QStringList failures_;
    bool released_ = false;
};

// The result line, a hint where the user can get past a refusal, and the
// exit status: all from how the run ended.
int reportOutcome(TerminalReport& report, JobOutcome outcome, const char* command)
{
    // Nothing was sent anywhere: where Kestrel looked tells the user more
    // than a failed operation would.
    if (outcome == JobOutcome::DeviceNotFound) {
        reportWhereDeviceWasSought(command);
        return kExitNoDevice;
    }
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
        return kExitNoDevice;  // told above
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
    FamicomThread thread;
    thread.cancelIsCtrlC = true;
    TerminalReport report(TerminalReport::Progress::KibBarOnTerminal);
    HeldStartLines held(report, QStringList{jobStartLine(job.kind, job.filePath)} + afterStart);
    // As showWorkerIn, but the job's reasons for failing go where errors go;
    // its progress lines and results stay on stdout.
    QObject::connect(
        &thread, &FamicomThread::set_progress, &thread,
        [&report](int done, int total) { report.progress(done, total); }, Qt::DirectConnection);
    QObject::connect(
        &thread, &FamicomThread::log, &thread,
        [&held, &thread](const QString& text) { held.line(text, thread.failureLine()); },
        Qt::DirectConnection);

    interruptible = &thread;
    auto previous = std::signal(SIGINT, onInterrupt);
    startJob(thread, job);
    thread.wait();
    std::signal(SIGINT, previous);
    interruptible = nullptr;
    held.end(thread.outcome());
    report.finish();
    return reportOutcome(report, thread.outcome(), commandOf(job.kind));
}
