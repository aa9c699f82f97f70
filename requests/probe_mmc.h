// The MMC1 and the MMC3 with the boards built on it or on the Namco 108:
// probes that answer with candidates, and the writes that put the board back.
#pragma once

#include "probe_view.h"

#include <optional>
#include <vector>

namespace probe {

std::optional<std::vector<ProbeCandidate>> probeMmc1(Prober& p, const Findings& f);
bool restoreMmc1(Prober& p, const View& start);

std::optional<std::vector<ProbeCandidate>> probeMmc3(Prober& p, const Findings& f);
// `found` is the answer, whose sizes bound the bank numbers tried.
bool restoreMmc3(Prober& p, const View& start, const ProbeCandidate& found);

}  // namespace probe
