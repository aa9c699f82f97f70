// How a cartridge job ended, as both front ends need to know it: the result
// line, the exit status of kestrel-cli, and whether the window may offer to
// run the job again another way. A run ends in exactly one of these.
#pragma once

enum class JobOutcome {
    Succeeded,
    // Failed for a reason that its lines have given.
    Failed,
    // Stopped because the user cancelled (the window's Cancel, Ctrl-C).
    Interrupted,
    // No Cartlink was found: nothing was sent to any device.
    DeviceNotFound,
    // A flash stopped before its erase because the chip did not identify
    // itself and the job did not allow an unknown chip (flashUnknownChip):
    // the cartridge is as it was, and the user may confirm and run it again.
    UnknownChipRefused,
    // A flash stopped before its erase because the firmware does not carry
    // out the bank latch mode this board needs: it may run again with
    // slowFlash.
    BankLatchModeMissing,
};

inline bool succeeded(JobOutcome outcome)
{
    return outcome == JobOutcome::Succeeded;
}
