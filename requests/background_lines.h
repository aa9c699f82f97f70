// Work that ends in console lines and may take a while (reading a dump back,
// hashing it, looking it up in every DAT file), run on a thread of its own,
// so that the window goes on painting and answering meanwhile.
#pragma once

#include <QStringList>
#include <QThread>

#include <functional>
#include <memory>

class QObject;

class BackgroundLines {
public:
    BackgroundLines() = default;
    BackgroundLines(const BackgroundLines&) = delete;
    BackgroundLines& operator=(const BackgroundLines&) = delete;
    // Waits for the work: it must not outlive what it reads.
    ~BackgroundLines();

    // Runs `work` on its own thread, then `done` with its lines on the
    // thread of `receiver`, through its event loop; nothing when `receiver`
    // is gone by then. `work` must not touch what that thread changes
    // meanwhile. A work still running is waited for first.
    void start(QObject* receiver, std::function<QStringList()> work,
               std::function<void(const QStringList&)> done);
    void wait();

private:
    std::unique_ptr<QThread> thread_;
};
