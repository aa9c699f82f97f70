// What kestrel-cli does when it is told to end (SIGTERM, or Ctrl-C where no
// job has its own handler): let a command batch that is being written end,
// remove the output file it is writing at that moment, then end as the
// signal would have ended it.
#pragma once

void removeTemporaryFileOnTermination();

// For a handler of the job's own that ends the program on a signal.
[[noreturn]] void endOnSignal(int signal);

// The same from a signal handler: while a command batch is being written,
// the program ends right after that batch instead (device/held_signals.h),
// and this returns; the handler must then return too.
void endOnSignalAfterBatch(int signal);
