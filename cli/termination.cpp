#include "termination.h"

#include "output_file.h"
#include "system_console.h"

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
    // Called from the signal's own handler, where the signal may be blocked:
    // it is unblocked first, so that the process ends by it and its parent
    // sees so, rather than by the exit below.
    unblockSignal(signal);
    std::raise(signal);
    // The default action of both signals ends the process; should it be
    // blocked, ending here still must not return into the interrupted code.
    std::_Exit(128 + signal);
}

void removeTemporaryFileOnTermination()
{
    handleTerminationSignals(onTermination);
}
