#include "termination.h"

#include "output_file.h"

#include <csignal>
#include <cstdlib>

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
