// Discrete latches (UxROM, CNROM, AxROM, BNROM, GxROM, Color Dreams and
// their kin): each bank bit written alone where a bus conflict cannot change
// it, and the boards the slots it switched point to.
#pragma once

#include "probe_view.h"

#include <array>
#include <vector>

namespace probe {

// One value per bit, each written in $C000-$FFFF where the ROM holds every
// bit of it (an MMC1 reset first, so that an MMC1 never loads a register).
struct LatchMap {
    std::array<Change, 8> bit{};
    std::array<View, 9> views;  // after 0, then after 1 << bit
    bool complete = false;
};

LatchMap sweepLatch(Prober& p);

// The board the sweep points to, best first; empty when the pattern is no
// latch's and the other probes get their turn.
std::vector<ProbeCandidate> latchCandidates(Prober& p, const Findings& f, const LatchMap& map);

// Latch boards that show nothing in the views of the sweep: CPROM's CHR RAM
// bank at $1000. Empty when none answers.
std::vector<ProbeCandidate> quietLatchCandidates(Prober& p, const Findings& f);

bool restoreLatch(Prober& p, const LatchMap& map, const View& start);

}  // namespace probe
