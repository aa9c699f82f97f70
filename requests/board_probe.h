// The probe of an unknown cartridge's board: the likely mapper, PRG and CHR
// sizes, CHR ROM or RAM and whether save RAM seems present, from register
// writes whose effects a read shows (docs/probe.md lists every write).
#pragma once

#include "probe_bus.h"

#include <cstdint>
#include <string>
#include <vector>

enum class ProbeConfidence { Low, Medium, High };

struct ProbeCandidate {
    int mapper = 0;
    int submapper = -1;  // -1: none
    std::string board;
    uint32_t prgSize = 0;
    uint32_t chrSize = 0;  // 0 with chrRam
    bool chrRam = false;
    ProbeConfidence confidence = ProbeConfidence::Low;
};

struct BoardProbeResult {
    bool deviceFailed = false;
    std::vector<ProbeCandidate> candidates;  // best first
    bool saveRamSeen = false;
    // The banks the board showed before the probe are shown again.
    bool restored = false;
};

BoardProbeResult probeBoard(ProbeBus& bus);
