// The run of a cartridge job in the terminal: the window's job thread, its
// console lines on stdout, the reasons it failed on stderr, a progress bar
// and Ctrl-C.
#pragma once

#include "jobs/cartridge_job.h"

#include <QStringList>

// Runs the job as the window would after its checks: refuses a missing
// script with the window's lines, prints the start line, the job's console
// lines on stdout and, when stderr is a terminal, a progress bar there.
// Ctrl-C stops the job at its next device operation or script instruction
// (kExitInterrupted, no output file); a second Ctrl-C ends the program at
// once. Returns the exit status.
// `afterStart`: lines printed after the start line, before the job's own.
int runJobInTerminal(const CartridgeJob& job, const QStringList& datFiles = {},
                     const QStringList& afterStart = {});
