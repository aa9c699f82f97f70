// Everything the mapper script host and the natives work on for one run of
// a script: what the job is, its image buffer and positions, how far a
// flash got, and where its lines go. Plain C++: the job thread fills one,
// hands it to run_job_script and reads what the run left in it; a verify
// reads the cartridge again into a fresh one.
#pragma once

#include "jobs/engine/job_report.h"
#include "jobs/job_types.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

// How long a flash's erase wait waits at most for the chip: chip erases
// take seconds, the slowest parts about a minute.
constexpr int32_t kEraseWaitLimitMs = 300000;

// How far a flash got with the cartridge, so that a flash that stops can say
// what the cartridge holds now.
enum class FlashStage {
    NotStarted,   // the script never ran
    Untouched,    // the script ran; nothing was erased or written
    EraseSent,    // an erase entry ran; the chips may be partly erased
    Erased,       // every erase finished; nothing written yet
    Programming,  // some of the image was sent
    Programmed,   // every flash entry ended without error
};

enum class FlashSide { Prg, Chr };

struct JobState {
    // `cancel` is the flag a cancel sets from another thread; `report`
    // takes every line and progress report of the run.
    JobState(std::atomic<bool>& cancel, JobReport& report);
    JobState(const JobState&) = delete;
    JobState& operator=(const JobState&) = delete;

    // What the job is; set before the script runs. Paths are UTF-8 on
    // Windows and the system's bytes elsewhere.
    JobKind kind = JobKind::DumpRom;
    std::string scriptPath;
    // The program's shared script library (mapper/lib), which include()
    // falls back to.
    std::string libraryFolder;
    int32_t submapper = 0;
    int32_t prgSize = 0;
    int32_t chrSize = 0;
    int32_t ramSize = 0;
    bool verify = false;
    bool scriptTrace = true;
    bool flashUnknownChip = false;
    bool slowFlash = false;
    // The lines about a cancel name the one the user has: Ctrl-C on the
    // command line, Cancel in the window.
    bool cancelIsCtrlC = false;
    // The erase wait gives up after eraseWaitLimitMs, and says every
    // waitLineEveryMs that it still waits.
    int32_t eraseWaitLimitMs = kEraseWaitLimitMs;
    int32_t waitLineEveryMs = 5000;

    std::atomic<bool>& cancelRequested;
    JobReport& report;

    // The image: header space, then PRG and CHR (a dump, a flash), or the
    // RAM (a RAM job); the natives index it with prgDone and chrDone.
    int32_t imageSize = 0;
    std::vector<uint8_t> buffer;
    int32_t prgDone = 0;
    int32_t chrDone = 0;
    // While set (a verify's second pass), the read natives read every
    // window a second time in a row, into this image at the same offset.
    std::vector<uint8_t>* repeatImage = nullptr;

    // Set by the natives when the device answered a block transfer short or
    // refused a write. The script is not told (its natives behave as their
    // contract says), but the run fails instead of keeping an image with
    // holes or reporting a flash that did not happen.
    bool deviceFault = false;
    // Set by the natives when a transfer would have left the image buffer.
    // A script that catches that error and goes on has not moved what the
    // job needs, whatever its positions say.
    bool transferOutsideImage = false;
    // Set once the script was stopped because a cancel was requested.
    bool interrupted = false;
    // While an erase entry runs, a cancel is left to the erase wait.
    bool eraseEntryRunning = false;
    std::chrono::steady_clock::time_point eraseEntryStarted;
    // Every write native the script called (pair lists and block writes):
    // an erase entry that made none cannot have started an erase.
    int64_t busWrites = 0;
    // Flash only: the chip was still erasing when the job began (an earlier
    // flash was stopped during its erase), so the cartridge may be erased
    // whatever this job did.
    bool chipWasErasing = false;
    // Flash only: only a read-back can prove this flash, so the cartridge
    // is read back at its end, Verify or not.
    bool readBackRequired = false;
    FlashStage flashStage = FlashStage::NotStarted;
    // The flash script's chip check stopped the flash before any erase...
    bool flashRefused = false;
    // ... because the chip did not identify itself and the job did not have
    // flashUnknownChip,
    bool unknownChipRefused = false;
    // ... or because the firmware lacks the bank latch mode.
    bool bankLatchModeMissing = false;
    // The script asked for the device's bank latch mode; the latch's CPU
    // address in that mode (-1: none), and the value the script last wrote
    // there with cpu_write: the bank the device's data cycles go through.
    bool bankLatchModeAsked = false;
    int bankLatchAddress = -1;
    int bankLatchValue = 0;

    // Puts every position and everything that happened back as before a
    // run; what the job is stays.
    void clearRun();
    // A state for the same job and the same cancel and report, with nothing
    // of this one's image, positions or events.
    void copyJobTo(JobState& fresh) const;

    void line(const JobText& text) { report.line(text); }
    void failure(const JobText& text) { report.failure(text); }

    // Progress within one stage (an entry point of the script, an erase):
    // the bar never goes back within it, whatever order a script reads its
    // banks in. beginProgressStage starts the next one.
    void beginProgressStage();
    void reportProgress(int32_t done, int32_t total);
    // While a chip erases there is nothing to count: the bar shows that the
    // job is busy (a total of 0).
    void reportBusy();

    // Makes a flash read back at its end; `why` is said once, unless
    // Verify reads it back anyway.
    void requireReadBack(const JobText& why);

private:
    int32_t stageDone_ = 0;
    int32_t stageTotal_ = -1;
};
