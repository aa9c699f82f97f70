// What kestrel-cli does when it is told to end (SIGTERM, or Ctrl-C where no
// job has its own handler): remove the output file it is writing at that
// moment, then end as the signal would have ended it.
#pragma once

void removeTemporaryFileOnTermination();

// For a handler of the job's own that ends the program on a signal.
[[noreturn]] void endOnSignal(int signal);
