#pragma once

#include <QObject>

class QSocketNotifier;

// The session asks the window to end with a signal (SIGTERM at logout or
// shutdown, SIGHUP when its terminal goes, SIGINT from Ctrl-C in the terminal
// that started it). Ending at once could cut a command batch in half or leave
// a dump's temporary file behind, so the signal only raises `requested` on
// the event loop, and the window ends its work in order (TabDialog).
// On Windows there are no such signals; the session's end reaches the window
// as a close request instead.
class EndRequests : public QObject {
    Q_OBJECT

public:
    explicit EndRequests(QObject* parent = nullptr);
    ~EndRequests() override;

signals:
    void requested(int signal);

private:
    void readSignal();

    QSocketNotifier* notifier = nullptr;
};
