// A command batch is written to the device as one file; a program that ends
// half way through that write leaves the device with a torn batch, whose
// last sector is cut off and whose commands ran only in part. A signal that
// asks the program to end is therefore held while a batch is being written,
// and acted on as soon as the batch is whole.
//
// The program's own handlers decide what a signal does (device/ installs
// none); they ask hold_signal_during_batch() first. Safe in a signal handler:
// only lock-free atomics are touched.
#pragma once

// For a handler of a signal that ends the program: true when a batch is
// being written, in which case the signal is kept and `action` (see
// set_held_signal_action) runs with it right after the batch, on the thread
// that wrote it. False: no batch is in the way; the handler acts itself.
bool hold_signal_during_batch(int signal);

// What a held signal does once its batch is written; it should end the
// program.
void set_held_signal_action(void (*action)(int signal));

// Marks one batch write, for the time the object lives.
class BatchWriteScope {
public:
    BatchWriteScope();
    ~BatchWriteScope();
    BatchWriteScope(const BatchWriteScope&) = delete;
    BatchWriteScope& operator=(const BatchWriteScope&) = delete;
};
