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
