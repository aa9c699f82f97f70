#include "termination.h"

#include "output_file.h"

#include <csignal>
#include <cstdlib>

#ifndef _WIN32
#include <pthread.h>
#endif

namespace {

void onTermination(int signal)
{
    endOnSignal(signal);
}

}  // namespace

void endOnSignal(int signal)
{
    remove_pending_temporary_file();
    std::signal(signal, SIG_DFL);
#ifndef _WIN32
    // Called from the signal's own handler, where the signal is blocked: it
    // is unblocked first, so that the process ends by it and its parent sees
    // so, rather than by the exit below.
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
#endif
    std::raise(signal);
    // The default action of both signals ends the process; should it be
    // blocked, ending here still must not return into the interrupted code.
    std::_Exit(128 + signal);
}

void removeTemporaryFileOnTermination()
{
#ifndef _WIN32
    std::signal(SIGTERM, onTermination);
    std::signal(SIGINT, onTermination);
#endif
}
