#include "jobs/engine/script_host.h"

#include "jobs/engine/script_files.h"
#include "jobs/engine/script_include.h"
#include "jobs/engine/script_natives.h"

#include "device/device_ops.h"
#include "files/input_file.h"


#include <sqstdaux.h>
#include <sqstdio.h>

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

constexpr SQInteger kInitialStack = 1024;
constexpr int kCancelSliceMs = 50;
constexpr int kEraseEntryGraceMs = 5000;
constexpr size_t kPrintArea = 1024;
// What a script's machine may hold. A mapper script keeps a few tables and
// closures (well under 1 MiB; the image itself lives in the job's buffer):
// a script that holds more has run away, and is stopped with an error
// before it takes the computer's memory.
constexpr SQUnsignedInteger kScriptMemoryBytes = 64u << 20;

// The host's lines are translated in the context "QObject".
JobText hostText(const char* text, std::vector<std::string> args = {})
{
    return translatable("QObject", text, std::move(args));
}

// The line for a script stopped by one of the machine's own bounds, or
// nothing for an error of the script's. The bounds are far above what any
// mapper script needs, so the line says the script ran away.
bool boundText(const SQChar* reason, JobText& text)
{
    if (std::strcmp(reason, SQ_OUT_OF_SCRIPT_MEMORY) == 0) {
        text = hostText(QT_TRANSLATE_NOOP("QObject", "The mapper script failed: it took more than %1 MiB of "
                                                     "memory, far more than a mapper script needs; it "
                                                     "allocates without end."),
                        {std::to_string(kScriptMemoryBytes >> 20)});
        return true;
    }
    if (std::strcmp(reason, SQ_CALLS_TOO_DEEP) == 0) {
        text = hostText(QT_TRANSLATE_NOOP("QObject", "The mapper script failed: it nested more than %1 "
                                                     "calls, far more than a mapper script needs; it "
                                                     "recurses without end."),
                        {std::to_string(SQ_MAX_CALL_DEPTH)});
        return true;
    }
    return false;
}

void logLine(JobState& job, const char* text)
{
    job.line(hostText(text));
}

void logFailureLine(JobState& job, const char* text)
{
    job.failure(hostText(text));
}

// The machine's print and error function: the script's print() and error(),
// and the library's compile and run-time error reports, reach the console as
// one log line per call, cut at 1023 characters.
void logFormatted(HSQUIRRELVM v, bool failure, const SQChar* format, va_list values)
{
    JobState* job = script_job(v);
    // The error that an interrupt raises is no fault of the script's: its
    // report would only bury the line that says the job was interrupted.
    if (job == nullptr || job->interrupted)
        return;
    char text[kPrintArea] = {};
    std::vsnprintf(text, sizeof text, format, values);
    if (failure)
        job->failure(verbatim(text));
    else
        job->line(verbatim(text));
}

void print_to_log(HSQUIRRELVM v, const SQChar* format, ...)
{
    va_list values;
    va_start(values, format);
    logFormatted(v, false, format, values);
    va_end(values);
}

// The script's error() and the library's reports: what went wrong.
void error_to_log(HSQUIRRELVM v, const SQChar* format, ...)
{
    va_list values;
    va_start(values, format);
    logFormatted(v, true, format, values);
    va_end(values);
}

// A script that fails says why in the user's language first; the
// interpreter's call stack (English, for the script's author) follows.
SQInteger reportRuntimeError(HSQUIRRELVM v)
{
    JobState* job = script_job(v);
    // A cancelled job stops the script on purpose; that is no failure of it.
    // Nor is a flash that the chip check refused: it has said why.
    if (job == nullptr || job->interrupted || job->flashRefused)
        return 0;
    const SQChar* reason = nullptr;
    if (sq_gettop(v) < 2 || SQ_FAILED(sq_getstring(v, 2, &reason)))
        reason = "?";
    JobText bound;
    if (boundText(reason, bound)) {
        // Ten thousand frames of call stack would bury the line; the
        // memory bound's stack is short.
        job->failure(bound);
        if (job->scriptTrace && std::strcmp(reason, SQ_CALLS_TOO_DEEP) != 0)
            sqstd_printcallstack(v);
        return 0;
    }
    job->failure(hostText(QT_TRANSLATE_NOOP("QObject", "The mapper script failed: %1"), {reason}));
    if (job->scriptTrace)
        sqstd_printcallstack(v);
    return 0;
}

void reportCompileError(HSQUIRRELVM v, const SQChar* reason, const SQChar* source, SQInteger line,
                        SQInteger column)
{
    JobState* job = script_job(v);
    if (job == nullptr)
        return;
    job->failure(hostText(QT_TRANSLATE_NOOP("QObject", "The mapper script %1 has an error at line %2, "
                                                       "column %3: %4"),
                          {source, std::to_string(line), std::to_string(column), reason}));
}

enum class EraseSide { Cpu, Ppu };

// Sleeps one interval in short slices, and no longer once a cancel arrives:
// the chip's status is then read at once.
void sleepOneInterval(const JobState& job)
{
    for (int slept = 0; slept < kEraseWaitIntervalMs && !job.cancelRequested; slept += kCancelSliceMs)
        std::this_thread::sleep_for(std::chrono::milliseconds(kCancelSliceMs));
}

enum class EraseEnd { Complete, Cancelled, DeviceFailed, TimedOut };


// The byte at the chip's status address: CPU $E000, PPU $0000.
bool readStatus(EraseSide side, uint8_t& status)
{
    const int32_t got = side == EraseSide::Cpu ? device_ops.read_cpu(0xE000, &status, 1)
                                               : device_ops.read_ppu(0x0000, &status, 1);
    return got == 1;
}

// A line every few seconds, so that a wait of a minute does not look like a
// program that has stopped.
void noteWaiting(JobState& job, std::chrono::steady_clock::time_point started, int& lines)
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started)
                        .count();
    if (job.waitLineEveryMs <= 0 || ms / job.waitLineEveryMs <= lines)
        return;
    lines = static_cast<int>(ms / job.waitLineEveryMs);
    job.line(hostText(QT_TRANSLATE_NOOP("QObject", "Still waiting for the flash chip: %1 seconds so far."),
                      {std::to_string(ms / 1000)}));
}

// An erasing flash chip answers reads with its status; it reads 0xFF once
// the erase is done. The status is read before the cancel request is looked
// at, so a cancel never fails an erase that has completed. The wait also
// ends when the device stops answering, when the job has already failed (a
// refused erase command never starts an erase), and after a limit far beyond
// any chip's erase time, which is all that stands between a chip that never
// finishes and a program that waits for ever.
EraseEnd waitForErase(JobState& job, EraseSide side)
{
    if (job.deviceFault)
        return EraseEnd::DeviceFailed;
    const auto started = std::chrono::steady_clock::now();
    const auto deadline = started + std::chrono::milliseconds(job.eraseWaitLimitMs);
    int waitLines = 0;
    for (;;) {
        job.reportBusy();
        sleepOneInterval(job);
        uint8_t status = 0;
        if (!readStatus(side, status)) {
            job.deviceFault = true;
            return EraseEnd::DeviceFailed;
        }
        if (status == 0xFF)
            return EraseEnd::Complete;
        noteWaiting(job, started, waitLines);
        if (job.cancelRequested) {
            job.interrupted = true;
            return EraseEnd::Cancelled;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return EraseEnd::TimedOut;
    }
}

// A flash chip that is erasing answers every read with its status, whatever
// the address, and bit 6 of it (the toggle bit) changes from one read to
// the next. One window read is a run of reads: an erasing chip gives bytes
// that agree in every bit but bit 6, and bit 6 in both states; an array of
// data or an erased chip practically never does. A flash that was stopped
// during its erase wait leaves the chip erasing. Its codes would read as
// those of no chip, and what it holds changes until the erase ends, so the
// job waits first, as the erase wait does.
constexpr uint32_t kToggleRun = 512;

bool chipToggles(EraseSide side, bool& toggles)
{
    uint8_t run[kToggleRun] = {};
    const int32_t got = side == EraseSide::Cpu ? device_ops.read_cpu(0xE000, run, kToggleRun)
                                               : device_ops.read_ppu(0x0000, run, kToggleRun);
    if (got != static_cast<int32_t>(kToggleRun))
        return false;
    bool sameStatus = true;
    bool bit6Set = false;
    bool bit6Clear = false;
    for (uint8_t byte : run) {
        sameStatus &= (byte & ~0x40) == (run[0] & ~0x40);
        bit6Set |= (byte & 0x40) != 0;
        bit6Clear |= (byte & 0x40) == 0;
    }
    toggles = sameStatus && bit6Set && bit6Clear;
    return true;
}

EraseEnd waitForIdleChip(JobState& job, EraseSide side)
{
    bool toggles = false;
    if (!chipToggles(side, toggles)) {
        job.deviceFault = true;
        return EraseEnd::DeviceFailed;
    }
    if (!toggles)
        return EraseEnd::Complete;
    job.chipWasErasing = true;
    logLine(job, QT_TRANSLATE_NOOP("QObject", "The flash chip is still erasing, as a flash that was stopped "
                                              "leaves it: waiting for the erase to end before anything is "
                                              "sent to it..."));
    const auto started = std::chrono::steady_clock::now();
    const auto deadline = started + std::chrono::milliseconds(job.eraseWaitLimitMs);
    int waitLines = 0;
    for (;;) {
        sleepOneInterval(job);
        if (!chipToggles(side, toggles)) {
            job.deviceFault = true;
            return EraseEnd::DeviceFailed;
        }
        if (!toggles) {
            logLine(job, QT_TRANSLATE_NOOP("QObject", "The earlier erase has ended."));
            return EraseEnd::Complete;
        }
        noteWaiting(job, started, waitLines);
        if (job.cancelRequested) {
            job.interrupted = true;
            return EraseEnd::Cancelled;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return EraseEnd::TimedOut;
    }
}

// Asked by the machine before every instruction. A cancel takes effect at
// once, except while an erase entry sends its command sequence: a sequence
// cut half way leaves the chip in a state no script expects, and the erase
// wait that follows looks at the cancel itself. An erase entry that runs on
// far longer than any sequence takes is a runaway script and is stopped.
SQBool interruptRequested(HSQUIRRELVM v)
{
    JobState* job = script_job(v);
    if (job == nullptr || !job->cancelRequested.load(std::memory_order_relaxed))
        return SQFalse;
    if (job->eraseEntryRunning && std::chrono::steady_clock::now() - job->eraseEntryStarted <
                                      std::chrono::milliseconds(kEraseEntryGraceMs))
        return SQFalse;
    job->interrupted = true;
    return SQTrue;
}

bool hasEntry(HSQUIRRELVM v, const SQChar* name)
{
    const SQInteger top = sq_gettop(v);
    sq_pushroottable(v);
    sq_pushstring(v, name, -1);
    const bool found = SQ_SUCCEEDED(sq_get(v, -2));
    sq_settop(v, top);
    return found;
}

// A missing entry is said by name; the RAM jobs' entry is missing from the
// scripts of boards that have no save RAM.
void reportMissingEntry(JobState& job, const SQChar* entry)
{
    if (job.kind == JobKind::ReadRam || job.kind == JobKind::WriteRam)
        job.failure(hostText(QT_TRANSLATE_NOOP("QObject", "The mapper script has no save RAM job (no function "
                                                          "%1): this mapper has no save RAM, or its script "
                                                          "cannot reach it."),
                             {entry}));
    else
        job.failure(hostText(QT_TRANSLATE_NOOP("QObject", "The mapper script has no function %1, which this "
                                                          "job needs."),
                             {entry}));
}

// One framed entry call; true when it succeeded.
bool framedCall(HSQUIRRELVM v, JobState& job, const char* start, const SQChar* entry, int32_t size,
                const char* finish)
{
    // Once interrupted, nothing more of the script runs, and no entry that
    // was cut short claims to have finished.
    if (job.interrupted)
        return false;
    logLine(job, start);
    job.beginProgressStage();
    if (!hasEntry(v, entry))
        reportMissingEntry(job, entry);
    const SQInteger sizes[2] = {size, size};
    const bool ok = call_entry(v, entry, job, 2, sizes) >= 0;
    if (job.interrupted)
        return false;
    logLine(job, finish);
    return ok;
}

// The erase entry's result is not consulted: a board whose script starts the
// erase some other way still gets its wait.
bool framedErase(HSQUIRRELVM v, JobState& job, const char* start, const SQChar* entry, int32_t size,
                 EraseSide side, const char* finish)
{
    logLine(job, start);
    const SQInteger sizes[2] = {size, size};
    job.eraseEntryRunning = true;
    job.eraseEntryStarted = std::chrono::steady_clock::now();
    const FlashStage before = job.flashStage;
    const int64_t writesBefore = job.busWrites;
    job.flashStage = FlashStage::EraseSent;
    const bool entryFailed = call_entry(v, entry, job, 2, sizes) < 0;
    job.eraseEntryRunning = false;
    // The chip check refuses before the script sends its erase: there is
    // nothing to wait for, and the cartridge is as it was.
    if (job.flashRefused) {
        job.flashStage = before;
        return false;
    }
    // An entry that wrote nothing to the cartridge (a size the script
    // refuses, an entry that does nothing) started no erase either:
    // waiting for one would only wait out the limit.
    if (job.busWrites == writesBefore && !job.interrupted) {
        job.flashStage = before;
        if (!entryFailed)
            job.failure(hostText(QT_TRANSLATE_NOOP("QObject", "The mapper script's %1 sent nothing to the "
                                                              "cartridge, so no erase was started."),
                                 {entry}));
        return false;
    }
    if (job.interrupted)
        return false;
    switch (waitForErase(job, side)) {
    case EraseEnd::Complete:
        break;
    case EraseEnd::TimedOut:
        job.failure(hostText(QT_TRANSLATE_NOOP("QObject", "The erase has not ended after %1 seconds: the "
                                                          "chip does not answer as a flash chip that has "
                                                          "finished erasing. The job stops."),
                             {std::to_string(job.eraseWaitLimitMs / 1000)}));
        return false;
    case EraseEnd::Cancelled:
    case EraseEnd::DeviceFailed:
        return false;
    }
    job.flashStage = FlashStage::Erased;
    // A cancel that came while the chip was erasing and found the erase done
    // is withdrawn: it must not fail a job whose erase has completed.
    if (job.cancelRequested.exchange(false))
        logLine(job, job.cancelIsCtrlC
                         ? QT_TRANSLATE_NOOP("QObject", "The erase had already ended when Ctrl-C came; the "
                                                        "job goes on. Press Ctrl-C again to stop it.")
                         : QT_TRANSLATE_NOOP("QObject", "The erase had already ended when Cancel came; the "
                                                        "job goes on. Cancel again to stop it."));
    logLine(job, finish);
    return true;
}

// A script without the entry points of a flash cannot write the cartridge
// once it has erased it: that is known before anything is sent.
bool hasFlashEntries(HSQUIRRELVM v, JobState& job)
{
    bool all = true;
    for (const SQChar* entry : {"cpu_erase", "cpu_flash"})
        if (!hasEntry(v, entry)) {
            reportMissingEntry(job, entry);
            all = false;
        }
    // A script that cannot flash PRG says nothing about CHR.
    if (!all || job.chrSize == 0)
        return all;
    // A script for a board whose CHR is RAM flashes no CHR.
    if (!hasEntry(v, "ppu_erase") && !hasEntry(v, "ppu_flash")) {
        job.failure(hostText(QT_TRANSLATE_NOOP("QObject", "The file has %1 KiB of CHR, but the mapper script "
                                                          "flashes no CHR (it has no ppu_erase or "
                                                          "ppu_flash): this board's CHR may be RAM. The file "
                                                          "cannot be flashed into it."),
                             {std::to_string(job.chrSize / 1024)}));
        return false;
    }
    for (const SQChar* entry : {"ppu_erase", "ppu_flash"})
        if (!hasEntry(v, entry)) {
            reportMissingEntry(job, entry);
            all = false;
        }
    return all;
}

// Before the script reads the chips' codes: a chip that an earlier flash
// left erasing is waited for.
bool chipsIdle(JobState& job)
{
    for (EraseSide side : {EraseSide::Cpu, EraseSide::Ppu}) {
        if (side == EraseSide::Ppu && job.chrSize == 0)
            continue;
        switch (waitForIdleChip(job, side)) {
        case EraseEnd::Complete:
            break;
        case EraseEnd::TimedOut:
            job.failure(hostText(QT_TRANSLATE_NOOP("QObject", "The flash chip is still busy after %1 seconds: "
                                                              "it does not answer as a flash chip that "
                                                              "finishes erasing. This job has sent nothing "
                                                              "to it."),
                                 {std::to_string(job.eraseWaitLimitMs / 1000)}));
            return false;
        case EraseEnd::Cancelled:
        case EraseEnd::DeviceFailed:
            return false;
        }
    }
    return true;
}

bool runFlashSteps(HSQUIRRELVM v, JobState& job, bool& failed)
{
    job.flashStage = FlashStage::Untouched;
    if (!hasFlashEntries(v, job) || !chipsIdle(job))
        return false;
    if (!framedErase(v, job, QT_TRANSLATE_NOOP("QObject", "Start erase PRG..."), "cpu_erase", job.prgSize,
                     EraseSide::Cpu, QT_TRANSLATE_NOOP("QObject", "Erase PRG finish.")))
        return false;
    if (job.chrSize != 0 &&
        !framedErase(v, job, QT_TRANSLATE_NOOP("QObject", "Start erase CHR..."), "ppu_erase", job.chrSize,
                     EraseSide::Ppu, QT_TRANSLATE_NOOP("QObject", "Erase CHR finish.")))
        return false;
    failed |= !framedCall(v, job, QT_TRANSLATE_NOOP("QObject", "Start flash PRG..."), "cpu_flash",
                          job.prgSize, QT_TRANSLATE_NOOP("QObject", "Flash PRG finish."));
    if (job.chrSize != 0)
        failed |= !framedCall(v, job, QT_TRANSLATE_NOOP("QObject", "Start flash CHR..."), "ppu_flash",
                              job.chrSize, QT_TRANSLATE_NOOP("QObject", "Flash CHR finish."));
    // A script that never called a flash native still leaves the cartridge
    // erased; one whose device stopped taking data, or that returned before
    // it had sent the whole image, left it partly written.
    const bool sentWholeImage = job.prgDone == job.prgSize && job.chrDone == job.chrSize;
    if (job.flashStage == FlashStage::Programming && !failed && !job.deviceFault && sentWholeImage &&
        !job.transferOutsideImage)
        job.flashStage = FlashStage::Programmed;
    return true;
}

// What the job knows of the board beyond its mapper number, as a global of
// the script's root table: the top level and every entry point can read it.
void set_job_globals(HSQUIRRELVM v, const JobState& job)
{
    sq_pushroottable(v);
    sq_pushstring(v, "SUBMAPPER", -1);
    sq_pushinteger(v, job.submapper);
    sq_newslot(v, -3, SQFalse);
    sq_pop(v, 1);
}

}  // namespace

HSQUIRRELVM open_script_vm(JobState& job)
{
    sq_setthreadmemorylimit(kScriptMemoryBytes);
    HSQUIRRELVM v = sq_open(kInitialStack);
    attach_job(v, job);
    sq_setprintfunc(v, print_to_log, error_to_log);
    sq_setinterruptcheck(v, interruptRequested);
    sq_pushroottable(v);
    sq_newclosure(v, reportRuntimeError, 0);
    sq_seterrorhandler(v);
    sq_setcompilererrorhandler(v, reportCompileError);
    sqstd_register_iolib(v);
    return v;
}

void register_native(HSQUIRRELVM v, const SQChar* name, SQFUNCTION function)
{
    sq_pushroottable(v);
    sq_pushstring(v, name, -1);
    sq_newclosure(v, function, 0);
    sq_newslot(v, -3, SQFalse);
    sq_pop(v, 1);
}

SQInteger call_entry(HSQUIRRELVM v, const SQChar* name, JobState& job, int count,
                     const SQInteger* values)
{
    const SQInteger top = sq_gettop(v);
    sq_pushroottable(v);
    sq_pushstring(v, name, -1);
    if (SQ_FAILED(sq_get(v, -2))) {
        sq_settop(v, top);
        return -1;
    }
    sq_pushroottable(v);
    sq_pushuserpointer(v, &job);
    for (int i = 0; i < count; ++i)
        sq_pushinteger(v, values[i]);
    const SQRESULT result = sq_call(v, count + 2, SQFalse, SQTrue);
    sq_settop(v, top);
    return result;
}

// The script is read by Squirrel's own loader, which would wait forever on a
// FIFO in its place, with the device held: anything but a regular file is
// refused first, with the reason.
bool script_is_regular_file(JobState& job)
{
    std::string reason;
    const int descriptor = open_regular_file(job.scriptPath, reason);
    if (descriptor >= 0) {
        close_input_file(descriptor);
        return true;
    }
    // A script that is not there fails as the machine's loader reports it.
    if (!path_exists(job.scriptPath))
        return true;
    logFailureLine(job, QT_TRANSLATE_NOOP("QObject", "dump core script error\n"));
    job.failure(verbatim(shown_path(job.scriptPath) + ": " + reason));
    return false;
}

bool run_script_steps(HSQUIRRELVM v, JobState& job)
{
    if (!script_is_regular_file(job))
        return false;
    register_script_include(v, job.scriptPath, job.libraryFolder);
    const std::string path = script_file_name(job.scriptPath);
    if (SQ_FAILED(sqstd_dofile(v, path.c_str(), SQFalse, SQTrue))) {
        if (!job.interrupted)
            logFailureLine(job, QT_TRANSLATE_NOOP("QObject", "dump core script error\n"));
        return false;
    }
    bool failed = false;
    switch (job.kind) {
    case JobKind::ReadRam:
        failed |= !framedCall(v, job, QT_TRANSLATE_NOOP("QObject", "Start read SRAM..."), "ram_dump",
                              job.ramSize, QT_TRANSLATE_NOOP("QObject", "SRAM read finish."));
        break;
    case JobKind::WriteRam:
        failed |= !framedCall(v, job, QT_TRANSLATE_NOOP("QObject", "Start write SRAM..."), "ram_dump",
                              job.ramSize, QT_TRANSLATE_NOOP("QObject", "SRAM write finish."));
        break;
    case JobKind::DumpRom:
        failed |= !framedCall(v, job, QT_TRANSLATE_NOOP("QObject", "Start dump PRG..."), "cpu_dump",
                              job.prgSize, QT_TRANSLATE_NOOP("QObject", "Dump PRG finish."));
        if (job.chrSize != 0)
            failed |= !framedCall(v, job, QT_TRANSLATE_NOOP("QObject", "Start dump CHR..."), "ppu_dump",
                                  job.chrSize, QT_TRANSLATE_NOOP("QObject", "Dump CHR finish."));
        break;
    case JobKind::FlashRom:
        if (!runFlashSteps(v, job, failed))
            return false;
        break;
    }
    return !failed;
}

void close_script_vm(HSQUIRRELVM v)
{
    sq_pop(v, 1);
    sq_close(v);
}

bool run_job_script(JobState& job)
{
    const std::vector<ScriptNative> natives = natives_for(job.kind);
    if (natives.empty()) {
        logFailureLine(job, QT_TRANSLATE_NOOP("QObject", "Unknow operate!"));
        return false;
    }
    HSQUIRRELVM v = open_script_vm(job);
    for (const ScriptNative& native : natives)
        register_native(v, native.name, native.function);
    set_job_globals(v, job);
    const bool ok = run_script_steps(v, job);
    close_script_vm(v);
    return ok;
}
