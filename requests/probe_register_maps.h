// Boards with a map of bank registers: one table row per board (the
// registers that switch PRG and CHR, their slots and bank sizes, and the
// checks that tell look-alikes apart), tried in turn.
#pragma once

#include "probe_view.h"

#include <optional>
#include <vector>

namespace probe {

struct RegisterMap;

// `first` is the map of the first candidate, whose registers the board is
// put back with.
std::optional<std::vector<ProbeCandidate>> probeRegisterMaps(Prober& p, const Findings& f,
                                                             const RegisterMap*& first);
bool restoreRegisterMap(Prober& p, const RegisterMap& m, const View& start, bool chrRam);

}  // namespace probe
