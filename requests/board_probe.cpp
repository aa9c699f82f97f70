#include "board_probe.h"

#include "probe_latch.h"
#include "probe_mmc.h"
#include "probe_register_maps.h"
#include "probe_view.h"

#include <algorithm>

using namespace probe;

namespace {

// The same board at the same sizes can be reached by two probes; it is
// named once, where it ranks highest.
void dropRepeats(std::vector<ProbeCandidate>& candidates)
{
    std::vector<ProbeCandidate> kept;
    for (const ProbeCandidate& c : candidates) {
        const bool seen = std::any_of(kept.begin(), kept.end(), [&](const ProbeCandidate& k) {
            return k.mapper == c.mapper && k.submapper == c.submapper && k.prgSize == c.prgSize &&
                   k.chrSize == c.chrSize && k.chrRam == c.chrRam;
        });
        if (!seen)
            kept.push_back(c);
    }
    candidates = kept;
}

}  // namespace

BoardProbeResult probeBoard(ProbeBus& bus)
{
    BoardProbeResult result;
    Prober p(bus);
    Findings f;
    bool failed = false;
    if (!p.read(f.start)) {
        result.deviceFailed = true;
        return result;
    }
    f.chrRam = chrIsRam(bus, failed);
    f.saveRam = lowAreaAnswers(bus, failed);
    f.lowShowsLastBank = f.start.low == f.start.prg[3];
    result.saveRamSeen = f.saveRam;
    if (failed) {
        result.deviceFailed = true;
        return result;
    }
    // With the user's leave, registers at $6000-$7FFF are written too, but
    // only where nothing answers a read there: a save RAM that shows itself
    // is never written.
    if (bus.allowLowWrites() && !f.saveRam)
        bus.openSaveArea();

    const LatchMap map = sweepLatch(p);
    std::vector<ProbeCandidate> latch;
    if (map.complete)
        latch = latchCandidates(p, f, map);
    if (!latch.empty()) {
        result.candidates = latch;
        result.restored = restoreLatch(p, map, f.start);
    } else if (auto mmc1 = probeMmc1(p, f)) {
        result.candidates = *mmc1;
        result.restored = restoreMmc1(p, f.start);
    } else if (auto mmc3 = probeMmc3(p, f)) {
        result.candidates = *mmc3;
        result.restored = restoreMmc3(p, f.start, result.candidates.front());
    } else if (const RegisterMap* registers = nullptr; auto maps = probeRegisterMaps(p, f, registers)) {
        result.candidates = *maps;
        result.restored = restoreRegisterMap(p, *registers, f.start, f.chrRam);
    } else if (auto quiet = quietLatchCandidates(p, f); !quiet.empty()) {
        result.candidates = quiet;
        result.restored = restoreLatch(p, map, f.start);
    } else if (f.lowShowsLastBank) {
        // No register answered, yet $6000-$7FFF shows PRG ROM: the mapper
        // 108 board whose register switches CHR alone, with one CHR bank.
        const uint32_t prg = fixedPrgSize(f.start);
        result.candidates.push_back(candidate(108, "FDS conversion, CHR latch", prg, 8 * KiB, f.chrRam,
                                              ProbeConfidence::Medium, 4));
        result.candidates.push_back(candidate(0, "NROM", prg, 8 * KiB, f.chrRam, ProbeConfidence::Low));
        View now;
        result.restored = p.read(now) && now == f.start;
    } else {
        // Nothing the probe knows answered: NROM, or a board whose registers
        // it does not reach.
        result.candidates.push_back(
            candidate(0, "NROM", fixedPrgSize(f.start), 8 * KiB, f.chrRam, ProbeConfidence::Low));
        View now;
        result.restored = p.read(now) && now == f.start;
    }
    dropRepeats(result.candidates);
    if (bus.failed())
        result.deviceFailed = true;
    return result;
}
