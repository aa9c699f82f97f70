#include "held_signals.h"

#include <atomic>

namespace {

std::atomic<int> batches_being_written{0};
std::atomic<int> held_signal{0};
std::atomic<void (*)(int)> held_action{nullptr};

// Exactly one side acts on a held signal: the handler when it finds no
// batch, or the writer when its batch ends; the exchange decides which.
void act_on_held_signal()
{
    const int signal = held_signal.exchange(0);
    void (*action)(int) = held_action.load();
    if (signal != 0 && action != nullptr)
        action(signal);
}

}  // namespace

bool hold_signal_during_batch(int signal)
{
    if (held_action.load() == nullptr)
        return false;
    held_signal.store(signal);
    if (batches_being_written.load() > 0)
        return true;
    // The batch ended meanwhile: take the signal back, unless its writer
    // has already taken it.
    return held_signal.exchange(0) == 0;
}

void set_held_signal_action(void (*action)(int signal))
{
    held_action.store(action);
}

BatchWriteScope::BatchWriteScope()
{
    batches_being_written.fetch_add(1);
}

BatchWriteScope::~BatchWriteScope()
{
    if (batches_being_written.fetch_sub(1) == 1)
        act_on_held_signal();
}
