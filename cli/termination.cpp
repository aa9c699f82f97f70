#include "termination.h"

#include "device/held_signals.h"
#include "device/output_file.h"
#include "system_console.h"

#include <csignal>
#include <cstdlib>

namespace {

void onTermination(int signal)
{
    keepHandling(signal, onTermination);
    endOnSignalAfterBatch(signal);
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

void endOnSignalAfterBatch(int signal)
{
    if (!hold_signal_during_batch(signal))
        endOnSignal(signal);
}

void removeTemporaryFileOnTermination()
{
    set_held_signal_action(endOnSignal);
    handleTerminationSignals(onTermination);
}
