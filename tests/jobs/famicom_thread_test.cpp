#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "jobs/famicom_thread.h"

namespace {

// Records the signals in emission order; they are emitted on the worker.
struct SignalLog {
    std::mutex mutex;
    std::vector<QString> entries;

    void attach(FamicomThread& thread)
    {
        QObject::connect(
            &thread, &FamicomThread::log, &thread, [this](const QString&) { add("log"); },
            Qt::DirectConnection);
        QObject::connect(
            &thread, &FamicomThread::set_progress, &thread,
            [this](int ile, int max) { add(QString("progress %1/%2").arg(ile).arg(max)); },
            Qt::DirectConnection);
        QObject::connect(
            &thread, &FamicomThread::error, &thread, [this](int err) { add(QString("error %1").arg(err)); },
            Qt::DirectConnection);
    }
    void add(const QString& entry)
    {
        std::lock_guard<std::mutex> lock(mutex);
        entries.push_back(entry);
    }
};

void runOnce(FamicomThread& thread)
{
    thread.start();
    ASSERT_TRUE(thread.wait(10000));
}

}  // namespace

TEST(FamicomThread, CancelBetweenJobsDoesNotReachTheNextJob)
{
    FamicomThread thread;
    thread.canceled();
    EXPECT_TRUE(thread.cancelRequested);
    thread.prgDone = 1234;
    thread.chrDone = 5678;

    runOnce(thread);

    EXPECT_FALSE(thread.cancelRequested);
    EXPECT_EQ(thread.prgDone, 0);
    EXPECT_EQ(thread.chrDone, 0);
}

TEST(FamicomThread, EveryRunEndsWithFullProgressThenOneResult)
{
    FamicomThread thread;
    SignalLog signals_;
    signals_.attach(thread);

    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        signals_.entries.clear();
        runOnce(thread);
        const auto& e = signals_.entries;
        ASSERT_GE(e.size(), 2u);
        EXPECT_EQ(e[e.size() - 2], "progress 1/1");
        EXPECT_TRUE(e.back() == "error 0" || e.back() == "error 1") << e.back().toStdString();
        EXPECT_EQ(std::count_if(e.begin(), e.end(), [](const QString& s) { return s.startsWith("error"); }),
                  1);
        EXPECT_TRUE(thread.buffer.empty());
    }
}

// Within one stage the bar never goes back, whatever order the script moves
// its bytes in; the next stage starts from its own beginning, and an erase
// shows as busy (a total of 0).
TEST(FamicomThread, ProgressNeverGoesBackWithinAStage)
{
    FamicomThread job;
    std::vector<std::pair<int, int>> seen;
    QObject::connect(
        &job, &FamicomThread::set_progress, &job,
        [&seen](int done, int total) { seen.emplace_back(done, total); }, Qt::DirectConnection);
    job.beginProgressStage();
    job.reportProgress(4096, 8192);
    job.reportProgress(2048, 8192);
    job.reportProgress(8192, 8192);
    job.beginProgressStage();
    job.reportProgress(1024, 8192);
    job.reportBusy();
    job.reportProgress(512, 16384);
    const std::vector<std::pair<int, int>> expected{{4096, 8192}, {4096, 8192}, {8192, 8192},
                                                    {1024, 8192}, {0, 0},       {512, 16384}};
    EXPECT_EQ(seen, expected);
}
