#include "app/end_requests.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// [0] is read on the event loop, [1] written by the handler: write() is one of
// the few calls a signal handler may make.
int signalPair[2] = {-1, -1};

const int endingSignals[] = {SIGTERM, SIGHUP, SIGINT};

void onEndingSignal(int signal)
{
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // A full pipe means a request is already waiting; losing this one is fine.
    ssize_t ignored = write(signalPair[1], &number, 1);
    (void)ignored;
    errno = saved;
}

}  // namespace

EndRequests::EndRequests(QObject* parent) : QObject(parent)
{
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPair) != 0)
        return;
    notifier = new QSocketNotifier(signalPair[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &EndRequests::readSignal);
    struct sigaction action {};
    action.sa_handler = onEndingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : endingSignals)
        sigaction(signal, &action, nullptr);
}

EndRequests::~EndRequests()
{
    if (notifier == nullptr)
        return;
    for (int signal : endingSignals)
        std::signal(signal, SIG_DFL);
    delete notifier;
    close(signalPair[0]);
    close(signalPair[1]);
    signalPair[0] = signalPair[1] = -1;
}

void EndRequests::readSignal()
{
    unsigned char number = 0;
    while (read(signalPair[0], &number, 1) == 1)
        emit requested(number);
}
