#pragma once

#include <QString>
#include <QThread>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <vector>

#include "jobs/cartridge_job.h"
#include "jobs/job_outcome.h"

class DeviceLockGuard;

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

// Carries one cartridge job and runs it on a worker thread. The main tab owns
// one of these for the whole run of the program and starts it again for every
// job. The job fields are written on the GUI thread before start() and are
// left alone while a job runs; only cancelRequested is touched by both sides.
// The job fields (filePath, scriptPath, kind, mapper, the sizes, mirroring,
// oldAdapter and the checks) are those of the CartridgeJob it carries.
class FamicomThread : public QThread, public CartridgeJob {
    Q_OBJECT

public:
    explicit FamicomThread(QObject* parent = nullptr);
    ~FamicomThread() override;

    std::atomic<bool> cancelRequested{false};
    // The command line cancels with Ctrl-C, the window with its Cancel
    // button: the job's lines about a cancel name the one the user has.
    bool cancelIsCtrlC = false;
    int32_t imageSize = 0;
    int32_t prgDone = 0;
    int32_t chrDone = 0;
    // Exists only while run() runs; the natives index it with prgDone/chrDone.
    std::vector<uint8_t> buffer;

    // Set by the natives when the device answered a block transfer short or
    // refused a write. The script is not told (its natives behave as their
    // contract says), but the run fails instead of keeping an image with
    // holes or reporting a flash that did not happen.
    bool deviceFault = false;
    // Set by the natives when a transfer would have left the image buffer.
    // A script that catches that error and goes on has not moved what the
    // job needs, whatever its positions say.
    bool transferOutsideImage = false;
    // While set (a verify's second pass), the read natives read every
    // window a second time in a row, into this image at the same offset.
    std::vector<uint8_t>* repeatImage = nullptr;

    // Set once the job has stopped because a cancel was requested (the
    // window's Cancel, Ctrl-C on the command line): the run then fails with
    // a line that says so, and writes no file.
    bool interrupted = false;
    // The script host's erase step: while an erase entry runs, a cancel is
    // left to the erase wait. The wait gives up after eraseWaitLimitMs.
    bool eraseEntryRunning = false;
    std::chrono::steady_clock::time_point eraseEntryStarted;
    int32_t eraseWaitLimitMs = kEraseWaitLimitMs;
    // How often a wait for a flash chip says that it still waits.
    int32_t waitLineEveryMs = 5000;

    // Every write native the script called (pair lists and block writes):
    // an erase entry that made none cannot have started an erase.
    int64_t busWrites = 0;
    // Flash only: the chip was still erasing when the job began (an earlier
    // flash was stopped during its erase), so the cartridge may be erased
    // whatever this job did.
    bool chipWasErasing = false;

    // Flash only: only a read-back can prove this flash, so the cartridge is
    // read back at its end, Verify or not (requireReadBack).
    bool readBackRequired = false;
    // Flash only: how far it got (set by the script host and the natives).
    FlashStage flashStage = FlashStage::NotStarted;
    // The flash script's chip check stopped the flash before any erase.
    bool flashRefused = false;
    // ... because the chip did not identify itself and the job did not have
    // flashUnknownChip: a front end may ask the user and run it again.
    bool unknownChipRefused = false;

    // The chip check of the natives prg_chip and chr_chip: names the chip
    // that answered `maker` and `device` on the console, and refuses (0,
    // with flashRefused set and the reason logged) an image larger than the
    // chip or a chip it does not know unless flashUnknownChip. Else repeats
    // the image's area to the bytes of the chip that the board reaches (at
    // most `boardBytes`), makes that the area's size, and returns it.
    int32_t acceptFlashChip(FlashSide side, int maker, int device, int64_t boardBytes);

    // The script asked for the device's bank latch mode, which no real
    // Cartlink has yet been seen to carry out. A device without it would
    // take the program commands, leave the chip as it was and say nothing,
    // so such a flash is read back.
    void noteBankLatchMode();
    bool bankLatchModeAsked = false;
    // The latch's CPU address in that mode (-1: none), and the value the
    // script last wrote there with cpu_write: the bank the device's data
    // cycles go through.
    int bankLatchAddress = -1;
    int bankLatchValue = 0;
    // The native prove_bank_latch_mode: programs one byte at `address`
    // through the mode, one bit cleared, and reads it back. Refuses the
    // flash (flashRefused, bankLatchModeMissing) when the byte kept its
    // value. Does nothing for a slow flash, which does not use the mode.
    // False with `error` set for a script's mistake or a device fault.
    bool proveBankLatchMode(int address, const char*& error);
    // ... because the firmware lacks that mode: a front end may offer the
    // slow flash and run it again.
    bool bankLatchModeMissing = false;

    // A line that says why the job fails: sent as `log` like every other
    // line, but while it is delivered failureLine() is true, so that a front
    // end that takes the signal on the worker thread (the command line) can
    // put it where errors go.
    void logFailure(const QString& text);

    // Progress within one stage (an entry point of the script, an erase):
    // the bar never goes back within it, whatever order a script reads its
    // banks in. beginProgressStage starts the next one.
    void beginProgressStage();
    void reportProgress(int32_t done, int32_t total);
    // While a chip erases there is nothing to count: the bar shows that the
    // job is busy (a total of 0).
    void reportBusy();
    bool failureLine() const { return failureLine_; }

    // How the last run ended. Set before its `error` signal goes out, so
    // that a slot of that signal reads the run it reports; a front end
    // takes its message and exit status from this alone.
    JobOutcome outcome() const { return outcome_; }

signals:
    void log(QString text);
    void set_progress(int ile, int max);
    void error(int err);

public slots:
    void canceled();

protected:
    void run() override;

private:
    // Every run starts from clean counters, whatever the previous job left.
    void beginJob();
    // The last two signals of every run, in this order and exactly once.
    void finishJob(bool success);
    // True (and the job marked interrupted) once a cancel has been requested;
    // asked before each step that reaches the device or writes the file.
    bool stopRequested();

    // The steps of run(); each returns false after logging why it stopped.
    bool runWithDevice();
    bool sizesDeclaredFit();
    // Finds the device and takes it from other programs too.
    bool openDevice(DeviceLockGuard& lock);
    bool sizeBuffer();
    bool loadInputFile();
    bool takeFlashImage();
    bool takeFlashKey();
    bool writeOutputFile();
    // Says why no image buffer could be made, where the user can mend it.
    void explainNoBuffer();
    // Before the device is touched: the output can be written where asked.
    bool outputTargetUsable();
    // After the script: it moved exactly the bytes of every area the job
    // has, and no transfer of it was refused for leaving the image.
    bool scriptMovedWholeImage();
    // After a dump: says when PRG or CHR repeats itself in halves.
    void noteRepeats();
    void fillInesHeader();

    // A RAM write: reads the save the cartridge holds and keeps it in a
    // file (keptSavePath), before anything is written; false when it could
    // not, and then nothing is written.
    bool keepCartridgeSave();
    // After a RAM write that did not complete: the cartridge's save is
    // mixed, and how to put the kept one back.
    void explainSaveState();
    QString keptSavePath;
    bool saveWriteStarted = false;

    // After a flash that did not complete: what the cartridge holds now.
    void explainFlashState();
    int32_t refuseFlash();
    // Makes the flash read back at its end; `why` is logged once, unless
    // Verify reads it back anyway.
    void requireReadBack(const QString& why);

    // The verify found the cartridge different from the file.
    bool flashDiffers = false;
    // Set only on the worker thread, while logFailure delivers its line.
    bool failureLine_ = false;
    JobOutcome outcome_ = JobOutcome::Failed;
    bool deviceNotFound_ = false;
    JobOutcome outcomeOf(bool success) const;
    int32_t stageDone_ = 0;
    int32_t stageTotal_ = -1;

    // The checks a job asks for with `verify`; each logs what it found.
    bool verifyJob();
    bool readAgain(JobKind readKind, size_t bytes, std::vector<uint8_t>& image,
                   std::vector<uint8_t>* repeat = nullptr);
    bool compareReads(const std::vector<uint8_t>& second, const std::vector<uint8_t>& third);
    bool compareFlash(const std::vector<uint8_t>& readBack);
    // Logs one area's difference; true when there was one.
    bool reportDifference(const char* area, const uint8_t* a, const uint8_t* b, const uint8_t* c,
                          int32_t length, const char* text);
};
