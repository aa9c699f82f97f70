#include "probe_latch.h"

#include <algorithm>
#include <optional>

namespace probe {

// --- Discrete latches ---------------------------------------------------------

LatchMap sweepLatch(Prober& p)
{
    LatchMap map;
    View v;
    if (!p.read(v))
        return map;
    for (int i = 0; i < 9; ++i) {
        const uint8_t value = i == 0 ? 0 : static_cast<uint8_t>(1 << (i - 1));
        if (!p.writeAndRead(v, 0xC000, 0xFFFF, 0x80) || !p.writeAndRead(v, 0xC000, 0xFFFF, value))
            return map;
        map.views[i] = v;
    }
    for (int b = 0; b < 8; ++b)
        map.bit[b] = changed(map.views[0], map.views[b + 1]);
    map.complete = true;
    return map;
}

struct LatchShape {
    unsigned prgSlots = 0;  // the slots every PRG bit switches (0: none)
    unsigned chrSlots = 0;
    std::vector<bool> prgBits = std::vector<bool>(8);
    std::vector<bool> chrBits = std::vector<bool>(8);
    std::vector<bool> lowBits = std::vector<bool>(8);  // switch the PRG bank at $6000
    bool consistent = true;
};

LatchShape shapeOf(const LatchMap& map)
{
    LatchShape s;
    for (int b = 0; b < 8; ++b) {
        const Change& c = map.bit[b];
        if (c.prg) {
            s.consistent = s.consistent && (s.prgSlots == 0 || s.prgSlots == c.prg);
            s.prgSlots = c.prg;
            s.prgBits[b] = true;
        }
        s.lowBits[b] = c.low;
        if (c.chr) {
            s.consistent = s.consistent && (s.chrSlots == 0 || s.chrSlots == c.chr);
            s.chrSlots = c.chr;
            s.chrBits[b] = true;
        }
    }
    return s;
}

namespace {

using C = ProbeConfidence;

bool chrOff(const View& v)
{
    return std::all_of(v.chrOff.begin(), v.chrOff.end(), [](bool off) { return off; });
}

// What a latch write of `value` in [from, to] switches, from the view after
// a write of 0 there; the 0 is written again after.
std::optional<Change> latchChange(Prober& p, uint16_t from, uint16_t to, uint8_t value)
{
    View zero;
    if (!p.read(zero) || !p.writeAndRead(zero, from, to, 0x00))
        return std::nullopt;
    View v = zero;
    if (!p.writeAndRead(v, from, to, value))
        return std::nullopt;
    const Change c = changed(zero, v);
    p.writeAndRead(v, from, to, 0x00);
    return c;
}

bool latchSwitches(Prober& p, uint16_t from, uint16_t to, uint8_t value, unsigned prg)
{
    const auto c = latchChange(p, from, to, value);
    return c && c->prg == prg;
}

// CHR RAM switched in banks by the latch: a byte written complemented at
// `ppu` is gone once `value` is latched, and back with 0. The old byte goes
// back.
bool chrRamBanked(Prober& p, uint16_t ppu, uint8_t value)
{
    View v;
    uint8_t old = 0;
    if (!p.read(v) || !p.writeAndRead(v, 0xC000, 0xFFFF, 0x00) || !p.bus_.readPpu(ppu, &old, 1))
        return false;
    const uint8_t marker = static_cast<uint8_t>(old ^ 0xFF);
    if (!ProbeBus::valueAllowed(old) || !ProbeBus::valueAllowed(marker) || !p.bus_.writePpu(ppu, marker))
        return false;
    uint8_t seen = marker;
    uint8_t again = 0;
    const bool ok = p.writeAndRead(v, 0xC000, 0xFFFF, value) && p.bus_.readPpu(ppu, &seen, 1) &&
                    p.writeAndRead(v, 0xC000, 0xFFFF, 0x00) && p.bus_.readPpu(ppu, &again, 1);
    p.bus_.writePpu(ppu, old);
    return ok && seen != marker && again == marker;
}

// Mapper 185: one value of latch bits 0-1 enables the CHR ROM; the others
// leave the open bus. The value is the NES 2.0 submapper minus 4.
std::vector<ProbeCandidate> chrSelectCandidates(Prober& p, const Findings& f, const LatchMap& map)
{
    int enabled = -1;
    for (int value = 0; value < 3 && enabled < 0; ++value)
        if (!chrOff(map.views[value]))
            enabled = value;
    if (enabled < 0) {
        View v = map.views[0];
        if (p.writeAndRead(v, 0xC000, 0xFFFF, 0x03) && !chrOff(v))
            enabled = 3;
    }
    std::vector<ProbeCandidate> out;
    if (enabled < 0)
        return out;
    const uint32_t prg = fixedPrgSize(f.start);
    out.push_back(candidate(185, "CNROM with CHR chip selects", prg, 8 * KiB, false, C::Medium, 4 + enabled));
    out.push_back(candidate(3, "CNROM", prg, 8 * KiB, false, C::Low));
    return out;
}

// Mapper 108: the latch switches an 8 KiB PRG bank at $6000-$7FFF while
// $8000-$FFFF shows the last 32 KiB. Where the register answers names the
// board (NES 2.0 submapper).
std::vector<ProbeCandidate> lowBankCandidates(Prober& p, const Findings& f, const LatchShape& s)
{
    const int lowCount = contiguousBits(s.lowBits);
    const uint32_t prg = std::max(8 * KiB << lowCount, 32 * KiB);
    const uint32_t chr = 8 * KiB << contiguousBits(s.chrBits);
    const bool withChr = s.chrSlots != 0;
    int sub = 1;
    if (withChr)
        sub = 2;
    else if (const auto c = latchChange(p, 0x8000, 0xBFFF, 0x01); c && c->low)
        sub = 3;
    std::vector<ProbeCandidate> out;
    out.push_back(candidate(108, "FDS conversion, PRG at $6000", prg, chr, f.chrRam, C::Medium, sub));
    return out;
}

}  // namespace

std::vector<ProbeCandidate> latchCandidates(Prober& p, const Findings& f, const LatchMap& map)
{
    const LatchShape s = shapeOf(map);
    const int prgLow = lowestBit(s.prgBits);
    const int chrLow = lowestBit(s.chrBits);
    const int prgCount = contiguousBits(s.prgBits);
    const int chrCount = contiguousBits(s.chrBits);
    const uint32_t chr = 8 * KiB << chrCount;
    const bool ram = f.chrRam;
    std::vector<ProbeCandidate> out;
    if (s.prgSlots == 0 && !ram &&
        std::any_of(map.views.begin(), map.views.begin() + 3, [](const View& v) { return chrOff(v); }))
        return chrSelectCandidates(p, f, map);
    if (s.prgSlots == 0 && std::any_of(s.lowBits.begin(), s.lowBits.end(), [](bool b) { return b; }))
        return lowBankCandidates(p, f, s);
    // A pattern no discrete latch makes (a gap in the bank bits, all eight
    // bits switching 16 KiB banks, CHR in parts) belongs to another board:
    // the other probes get their turn.
    const int prgBitCount = static_cast<int>(std::count(s.prgBits.begin(), s.prgBits.end(), true));
    const int chrBitCount = static_cast<int>(std::count(s.chrBits.begin(), s.chrBits.end(), true));
    if (!s.consistent || (s.chrSlots != 0 && s.chrSlots != 0xFF) ||
        (s.prgSlots != 0 && s.prgSlots != 0xF && s.prgSlots != 0x3) || prgBitCount != prgCount ||
        chrBitCount != chrCount || (s.prgSlots == 0x3 && prgCount == 8))
        return out;
    if (s.prgSlots == 0 && s.chrSlots == 0)
        return out;
    if (s.prgSlots == 0) {
        const uint32_t prg = fixedPrgSize(f.start);
        if (f.lowShowsLastBank) {
            // The CHR-only board of mapper 108 shows the last 8 KiB at $6000.
            out.push_back(candidate(108, "FDS conversion, CHR latch", prg, chr, ram, C::Medium, 4));
            out.push_back(candidate(3, "CNROM", prg, chr, ram, C::Low));
            return out;
        }
        // Boards whose PRG bits a small ROM does not reach look the same.
        const ProbeConfidence c = chrLow == 0 && !ram ? C::Medium : C::Low;
        out.push_back(candidate(3, "CNROM", prg, chr, ram, c));
        out.push_back(candidate(185, "CNROM with CHR chip selects", prg, chr, ram, C::Low));
        return out;
    }
    if (s.prgSlots == 0xF) {
        const uint32_t prg = 32 * KiB << prgCount;
        if (s.chrSlots == 0) {
            const Layout layout = nametableLayout(p.bus_);
            const bool single = layout == Layout::SingleScreen && prgCount <= 4;
            if (f.saveRam) {
                // Mapper 177 switches the mirroring with bit 5; mapper 241
                // has no mirroring bit.
                bool mirroringBit = false;
                if (prgCount < 6 && prgLow == 0) {
                    View v = map.views[0];
                    if (p.writeAndRead(v, 0xC000, 0xFFFF, 0x20)) {
                        mirroringBit = nametableLayout(p.bus_) != layout;
                        p.writeAndRead(v, 0xC000, 0xFFFF, 0x00);
                    }
                }
                if (mirroringBit) {
                    out.push_back(candidate(177, "Hengge 32 KiB latch with WRAM", prg, 8 * KiB, ram, C::Medium));
                    out.push_back(candidate(241, "BxROM with WRAM", prg, 8 * KiB, ram, C::Low));
                } else {
                    out.push_back(candidate(241, "BxROM with WRAM", prg, 8 * KiB, ram, C::Medium));
                    out.push_back(candidate(177, "Hengge 32 KiB latch with WRAM", prg, 8 * KiB, ram, C::Low));
                }
                out.push_back(candidate(34, "BNROM", prg, 8 * KiB, ram, C::Low));
                return out;
            }
            if (single) {
                // Only AxROM of the simulated boards switches to one screen
                // with 32 KiB banks; CHR ROM on it is unusual, so less sure.
                out.push_back(candidate(7, "AxROM", prg, 8 * KiB, ram, ram ? C::High : C::Medium));
                out.push_back(candidate(34, "BNROM", prg, 8 * KiB, ram, C::Low));
            } else {
                out.push_back(candidate(34, "BNROM", prg, 8 * KiB, ram, C::Medium));
                out.push_back(candidate(7, "AxROM", prg, 8 * KiB, ram, C::Low));
            }
            return out;
        }
        if (prgLow == 0 && chrLow == 4) {
            out.push_back(candidate(11, "Color Dreams", prg, chr, ram, C::High));
        } else if (prgLow == 4 && chrLow == 0) {
            // Not high: an address-latch multicart (BMC-11160) of 64 KiB PRG
            // and 16 KiB CHR answers these writes exactly as GxROM does.
            out.push_back(candidate(66, "GxROM", prg, chr, ram, C::Medium));
        } else if (prgLow == 3 && chrLow == 0) {
            out.push_back(candidate(148, "Tengen 800008", prg, chr, ram, C::Medium));
            out.push_back(candidate(79, "NINA-03/06", prg, chr, ram, C::Low));
        } else {
            out.push_back(candidate(11, "Color Dreams", prg, chr, ram, C::Low));
            out.push_back(candidate(66, "GxROM", prg, chr, ram, C::Low));
        }
        return out;
    }
    // 16 KiB at $8000, the last bank fixed at $C000.
    const uint32_t prg = 16 * KiB << prgCount;
    if (s.chrSlots == 0) {
        // UxROM takes the latch anywhere in $8000-$FFFF; the BF9093, VRC3,
        // BF9096 and the self-flashable UNROM 512 only higher up.
        const auto lowChange = latchChange(p, 0x8000, 0xBFFF, 0x01);
        const bool low = lowChange && lowChange->prg == 0x3;
        // A board that switches CHR there (Sunsoft-4) is a register map's.
        if (!low && lowChange && lowChange->chr)
            return out;
        // UNROM 512 switches 8 KiB of its 32 KiB of CHR RAM with bits 5-6.
        const bool chrBanks = ram && prgCount <= 5 && chrRamBanked(p, 0x0000, 0x20);
        if (low) {
            if (chrBanks) {
                out.push_back(candidate(30, "UNROM 512", prg, 8 * KiB, ram, C::Medium));
                out.push_back(candidate(2, "UxROM", prg, 8 * KiB, ram, C::Low));
            } else {
                out.push_back(candidate(2, "UxROM", prg, 8 * KiB, ram, C::Medium));
                out.push_back(candidate(30, "UNROM 512", prg, 8 * KiB, ram, C::Low));
            }
            return out;
        }
        if (chrBanks) {
            out.push_back(candidate(30, "UNROM 512 (self-flashable)", prg, 8 * KiB, ram, C::Medium));
            out.push_back(candidate(71, "BF9093", prg, 8 * KiB, ram, C::Low));
            return out;
        }
        // BF9096: $8000-$BFFF holds bits 3-4, the 64 KiB block of both
        // halves (swapped on the Aladdin Deck Enhancer's boards).
        if (prgCount == 2) {
            const bool bit3 = latchSwitches(p, 0x8000, 0xBFFF, 0x08, 0xF);
            const bool bit4 = latchSwitches(p, 0x8000, 0xBFFF, 0x10, 0xF);
            if (bit3 || bit4) {
                const uint32_t quattro = 64 * KiB << (bit3 && bit4 ? 2 : 1);
                const int sub = !bit3 ? 1 : 0;
                out.push_back(candidate(232, "BF9096 (Quattro)", quattro, 8 * KiB, ram, C::Medium, sub));
                if (bit3 && bit4)
                    out.push_back(candidate(232, "BF9096 (Aladdin)", quattro, 8 * KiB, ram, C::Low, 1));
                out.push_back(candidate(71, "BF9093", prg, 8 * KiB, ram, C::Low));
                return out;
            }
        }
        // The VRC3 takes its PRG bank at $F000-$FFFF only.
        const bool vrc3 = prgCount <= 3 && !latchSwitches(p, 0xC000, 0xEFFF, 0x01, 0x3);
        if (vrc3) {
            out.push_back(candidate(73, "VRC3", prg, 8 * KiB, ram, C::Medium));
            out.push_back(candidate(71, "BF9093", prg, 8 * KiB, ram, C::Low));
        } else {
            out.push_back(candidate(71, "BF9093", prg, 8 * KiB, ram, C::Medium));
            out.push_back(candidate(73, "VRC3", prg, 8 * KiB, ram, C::Low));
        }
        out.push_back(candidate(2, "UxROM", prg, 8 * KiB, ram, C::Low));
        return out;
    }
    if (prgLow == 4 && chrLow == 0) {
        const Layout layout = nametableLayout(p.bus_);
        if (layout == Layout::SingleScreen) {
            out.push_back(candidate(152, "Bandai/Taito latch", prg, chr, ram, C::Medium));
            out.push_back(candidate(70, "Bandai 16 KiB latch", prg, chr, ram, C::Low));
        } else {
            out.push_back(candidate(70, "Bandai 16 KiB latch", prg, chr, ram, C::Medium));
            out.push_back(candidate(152, "Bandai/Taito latch", prg, chr, ram, C::Low));
        }
        return out;
    }
    if (prgLow == 0 && chrLow == 4) {
        // Mapper 78: bit 3 is the mirroring, horizontal/vertical on Holy
        // Diver (submapper 3), one screen on Cosmo Carrier (submapper 1).
        View v = map.views[0];
        const Layout zero = nametableLayout(p.bus_);
        Layout eight = zero;
        if (p.writeAndRead(v, 0xC000, 0xFFFF, 0x08)) {
            eight = nametableLayout(p.bus_);
            p.writeAndRead(v, 0xC000, 0xFFFF, 0x00);
        }
        const int sub = zero == Layout::SingleScreen && eight == Layout::SingleScreen ? 1
                        : zero != eight                                                ? 3
                                                                                       : -1;
        out.push_back(candidate(78, "Irem/Jaleco 78", prg, chr, ram, C::Medium, sub));
        return out;
    }
    out.push_back(candidate(2, "UxROM", prg, 8 * KiB, ram, C::Low));
    return out;
}

std::vector<ProbeCandidate> quietLatchCandidates(Prober& p, const Findings& f)
{
    std::vector<ProbeCandidate> out;
    if (f.chrRam && chrRamBanked(p, 0x1000, 0x01)) {
        // CPROM: 4 KiB of its 16 KiB of CHR RAM at $1000, by latch bits 0-1.
        out.push_back(candidate(13, "CPROM", fixedPrgSize(f.start), 0, true, C::Medium));
    }
    return out;
}

bool restoreLatch(Prober& p, const LatchMap& map, const View& start)
{
    View v;
    if (!p.read(v))
        return false;
    if (v == start)
        return true;
    for (int i = 0; i < 9; ++i) {
        if (!(map.views[i] == start))
            continue;
        const uint8_t value = i == 0 ? 0 : static_cast<uint8_t>(1 << (i - 1));
        if (!p.writeAndRead(v, 0xC000, 0xFFFF, value))
            return false;
        return v == start;
    }
    return false;
}

}  // namespace probe
