// "Probe": the board probe of a cartridge no catalogue row names, run under
// the device lock. The window and kestrel-cli both run it and print the same
// lines.
#pragma once

#include "board_probe.h"

#include <QString>
#include <QStringList>

#include <string>

struct CartridgeProbe {
    enum class Status {
        Busy,
        LockFailed,
        NoDevice,
        VersionUnreadable,
        BootLoader,
        InitFailed,
        ReadFailed,
        Done
    };

    Status status = Status::NoDevice;
    std::string lockProblem;  // why the device lock could not be tried, for LockFailed
    BoardProbeResult result;  // valid when status is Done
    bool lowWritesAllowed = false;
};

CartridgeProbe probeCartridge(bool oldAdapter, bool allowLowWrites);

// The console lines: one failure line, or the answer, the other candidates
// with the options that dump each, what was seen of save RAM, and whether
// the board was put back as it was found.
QStringList cartridgeProbeLines(const CartridgeProbe& probe);

// The `dump` options of one candidate: "--mapper 1 --prg 128K --chr 0".
QString dumpOptions(const ProbeCandidate& candidate);

// One JSON object: mapper, submapper (or null), prg_size, chr_size (bytes),
// chr_ram, confidence and candidates (the same fields, best first).
QString cartridgeProbeJson(const BoardProbeResult& result);
