// The device's bank latch mode, which no real Cartlink has yet been seen to
// carry out. Firmware without it takes the program commands of a board that
// needs it, leaves the chip as it was and reports nothing.
#pragma once

#include "jobs/engine/job_state.h"

// The script asked for the mode (flash_configure with a latch address): such
// a flash is read back at its end.
void note_bank_latch_mode(JobState& job);

enum class LatchProof {
    // The mode works, or a slow flash does not use it.
    Proved,
    // The test byte kept its value: the firmware lacks the mode.
    Missing,
    // No byte of the sector had a bit to clear.
    Untestable,
    // A mistake of the script's or a device fault, `error` set.
    Failed,
};

// The native prove_bank_latch_mode: programs one byte at `address` through
// the mode, one bit cleared, and reads it back. What it found is said on
// the console, but for Failed, whose `error` the script gets.
LatchProof prove_bank_latch_mode(JobState& job, int address, const char*& error);
