#pragma once

#include <QString>
#include <QThread>

#include <atomic>
#include <cstdint>
#include <vector>

#include "jobs/cartridge_job.h"
#include "jobs/engine/job_report.h"
#include "jobs/engine/job_state.h"
#include "jobs/job_outcome.h"

class DeviceLockGuard;

// Carries one cartridge job and runs it on a worker thread. The main tab owns
// one of these for the whole run of the program and starts it again for every
// job. The job fields are written on the GUI thread before start() and are
// left alone while a job runs; only cancelRequested is touched by both sides.
// The job fields (filePath, scriptPath, kind, mapper, the sizes, mirroring,
// oldAdapter and the checks) are those of the CartridgeJob it carries.
//
// The run works on a JobState of its own, which the script host and the
// natives see and nothing of this object: the state's lines and progress
// reach the signals through the thread's JobReport.
class FamicomThread : public QThread, public CartridgeJob, private JobReport {
    Q_OBJECT

public:
    explicit FamicomThread(QObject* parent = nullptr);
    ~FamicomThread() override;

    std::atomic<bool> cancelRequested{false};
    // The command line cancels with Ctrl-C, the window with its Cancel
    // button: the job's lines about a cancel name the one the user has.
    bool cancelIsCtrlC = false;
    // A flash's erase wait gives up after eraseWaitLimitMs, and says every
    // waitLineEveryMs that it still waits.
    int32_t eraseWaitLimitMs = kEraseWaitLimitMs;
    int32_t waitLineEveryMs = 5000;

private:
    JobState state_{cancelRequested, *this};

public:
    // The run's image and positions, as the state holds them. The buffer
    // exists only while run() runs.
    int32_t& imageSize = state_.imageSize;
    std::vector<uint8_t>& buffer = state_.buffer;
    int32_t& prgDone = state_.prgDone;
    int32_t& chrDone = state_.chrDone;

    // A line that says why the job fails: sent as `log` like every other
    // line, but while it is delivered failureLine() is true, so that a front
    // end that takes the signal on the worker thread (the command line) can
    // put it where errors go.
    void logFailure(const QString& text);

    // Progress within one stage, as JobState gives it.
    void beginProgressStage();
    void reportProgress(int32_t done, int32_t total);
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
    // JobReport: the state's lines and progress as the three signals.
    void line(const JobText& text) override;
    void failure(const JobText& text) override;
    void progress(int32_t done, int32_t total) override;

    // Every run starts from clean counters, whatever the previous job left,
    // with the job's fields copied into the state.
    void beginJob();
    // The last two signals of every run, in this order and exactly once.
    void finishJob(bool success);
    JobOutcome outcomeOf(bool success) const;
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
    // After a script: it moved exactly the bytes of every area of `run`,
    // and no transfer of it was refused for leaving the image.
    bool scriptMovedWholeImage(const JobState& run);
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
    // The bytes a RAM write's file gave, at most the RAM's size.
    int32_t saveFileBytes = 0;
    void noteSaveFileSize(qint64 fileBytes);

    // After a flash that did not complete: what the cartridge holds now.
    void explainFlashState();

    // The verify found the cartridge different from the file.
    bool flashDiffers = false;
    // Set only on the worker thread, while logFailure delivers its line.
    bool failureLine_ = false;
    JobOutcome outcome_ = JobOutcome::Failed;
    bool deviceNotFound_ = false;

    // The checks a job asks for with `verify`; each logs what it found.
    bool verifyJob();
    // Runs the script once more on a fresh state with the natives of
    // `readKind`, into `image` of `bytes` bytes.
    bool readAgain(JobKind readKind, size_t bytes, std::vector<uint8_t>& image,
                   std::vector<uint8_t>* repeat = nullptr);
    bool compareReads(const std::vector<uint8_t>& second, const std::vector<uint8_t>& third);
    bool compareFlash(const std::vector<uint8_t>& readBack);
    // Logs one area's difference; true when there was one.
    bool reportDifference(const char* area, const uint8_t* a, const uint8_t* b, const uint8_t* c,
                          int32_t length, const char* text);
};
