#include "jobs/engine/job_state.h"

JobState::JobState(std::atomic<bool>& cancel, JobReport& report) : cancelRequested(cancel), report(report)
{
}

void JobState::clearRun()
{
    beginProgressStage();
    imageSize = 0;
    buffer.clear();
    prgDone = 0;
    chrDone = 0;
    repeatImage = nullptr;
    deviceFault = false;
    transferOutsideImage = false;
    interrupted = false;
    eraseEntryRunning = false;
    busWrites = 0;
    chipWasErasing = false;
    readBackRequired = false;
    flashStage = FlashStage::NotStarted;
    flashRefused = false;
    unknownChipRefused = false;
    bankLatchModeMissing = false;
    bankLatchModeAsked = false;
    bankLatchAddress = -1;
    bankLatchValue = 0;
}

void JobState::copyJobTo(JobState& fresh) const
{
    fresh.clearRun();
    fresh.kind = kind;
    fresh.scriptPath = scriptPath;
    fresh.libraryFolder = libraryFolder;
    fresh.submapper = submapper;
    fresh.prgSize = prgSize;
    fresh.chrSize = chrSize;
    fresh.ramSize = ramSize;
    fresh.verify = verify;
    fresh.scriptTrace = scriptTrace;
    fresh.flashUnknownChip = flashUnknownChip;
    fresh.slowFlash = slowFlash;
    fresh.cancelIsCtrlC = cancelIsCtrlC;
    fresh.eraseWaitLimitMs = eraseWaitLimitMs;
    fresh.waitLineEveryMs = waitLineEveryMs;
}

void JobState::beginProgressStage()
{
    stageDone_ = 0;
    stageTotal_ = -1;
}

void JobState::reportProgress(int32_t done, int32_t total)
{
    if (total == stageTotal_ && done < stageDone_)
        done = stageDone_;
    stageDone_ = done;
    stageTotal_ = total;
    report.progress(done, total);
}

void JobState::reportBusy()
{
    beginProgressStage();
    report.progress(0, 0);
}

void JobState::requireReadBack(const JobText& why)
{
    if (!verify && !readBackRequired)
        line(why);
    readBackRequired = true;
}
