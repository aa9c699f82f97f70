#include "requests/background_lines.h"

#include <QObject>

#include <utility>

BackgroundLines::~BackgroundLines()
{
    wait();
}

void BackgroundLines::start(QObject* receiver, std::function<QStringList()> work,
                            std::function<void(const QStringList&)> done)
{
    wait();
    // The thread writes the lines before it finishes; `done` reads them
    // after, on the receiver's thread.
    auto lines = std::make_shared<QStringList>();
    thread_.reset(QThread::create([work = std::move(work), lines] { *lines = work(); }));
    QObject::connect(
        thread_.get(), &QThread::finished, receiver, [done = std::move(done), lines] { done(*lines); },
        Qt::QueuedConnection);
    thread_->start();
}

void BackgroundLines::wait()
{
    if (thread_ != nullptr)
        thread_->wait();
}
