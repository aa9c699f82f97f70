// What a long-running command shows in the terminal: the worker's console
// lines on stdout, and its progress on stderr. Lines and progress both come
// from the worker thread, and a progress bar must be wiped before a line is
// printed over it.
#pragma once

#include "requests/transfer_clock.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>

// --quiet: the work's own lines and its progress are left out; results,
// which the commands print themselves, and every line that says why
// something failed still appear. Set once, before any work starts.
void setQuietOutput(bool quiet);
bool quietOutput();

class TerminalReport {
public:
    enum class Progress {
        KibBarOnTerminal,  // a bar in KiB on a terminal, nothing otherwise
        StepsAlways,       // a bar of steps on a terminal, "progress N/M" lines otherwise
    };

    explicit TerminalReport(Progress style);

    // One console line, without the Windows line breaks meant for the window;
    // nothing with --quiet.
    void line(const QString& text);
    // The same on stderr: a line that says why something failed.
    void errorLine(const QString& text);
    // A total of 0: the worker is busy with something it cannot count (a
    // chip erase); the bar then shows how long that has taken.
    void progress(int done, int total);
    // Wipes the bar, before the command's last line.
    void finish();

private:
    void clearBar();
    void print(FILE* stream, const QString& text);
    void showBusy(std::chrono::steady_clock::time_point now);

    std::mutex mutex_;
    const Progress style_;
    const bool terminal_;
    bool barShown_ = false;
    TransferClock clock_;
    // Where the current stage began: a busy stage shows how long it has run.
    std::chrono::steady_clock::time_point stageStart_;
    int stageTotal_ = -1;
    int stageDone_ = 0;
    unsigned busyTurns_ = 0;
};

// Shows what a worker thread reports (its `log`, `set_progress` and `error`
// signals) through `report`, and keeps its end result in `result` (1:
// success). The slots run on the worker's thread, as the report expects.
template <class Worker> void showWorkerIn(TerminalReport& report, Worker& worker, int& result)
{
    QObject::connect(
        &worker, &Worker::log, &worker, [&report](const QString& text) { report.line(text); },
        Qt::DirectConnection);
    QObject::connect(
        &worker, &Worker::set_progress, &worker,
        [&report](int done, int total) { report.progress(done, total); }, Qt::DirectConnection);
    QObject::connect(
        &worker, &Worker::error, &worker, [&result](int r) { result = r; }, Qt::DirectConnection);
}
