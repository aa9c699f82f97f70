// Lines worked out on a thread of their own: the work leaves the caller's
// thread free, and its lines come back on the receiver's thread in their
// order, or not at all once the receiver is gone.
#include "requests/background_lines.h"

#include <QCoreApplication>
#include <QObject>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

TEST(BackgroundLines, WorkRunsOffTheCallersThreadAndItsLinesComeBackThroughItsEventLoop)
{
    QObject receiver;
    BackgroundLines lines;
    std::atomic<QThread*> workedOn{nullptr};
    QThread* doneOn = nullptr;
    QStringList got;
    bool done = false;

    lines.start(
        &receiver,
        [&workedOn] {
            workedOn = QThread::currentThread();
            return QStringList{"first", "second", "third"};
        },
        [&](const QStringList& result) {
            doneOn = QThread::currentThread();
            got = result;
            done = true;
        });
    lines.wait();
    EXPECT_FALSE(done) << "the lines wait for the receiver's event loop";
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));

    EXPECT_NE(workedOn.load(), QThread::currentThread());
    EXPECT_EQ(doneOn, QThread::currentThread());
    EXPECT_EQ(got, (QStringList{"first", "second", "third"}));
}

TEST(BackgroundLines, AReceiverThatIsGoneGetsNothing)
{
    bool done = false;
    BackgroundLines lines;
    {
        QObject receiver;
        lines.start(
            &receiver, [] { return QStringList{"late"}; }, [&](const QStringList&) { done = true; });
        lines.wait();
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(done);
}

}  // namespace
