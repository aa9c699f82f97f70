#include "probe_mmc.h"

#include <algorithm>

namespace probe {

// --- MMC1 -------------------------------------------------------------------

namespace {

// The MMC1 mirroring bits of the control register that show the nametable
// layout `layout`, PRG mode 3 kept.
std::optional<uint8_t> mmc1Control(Layout layout)
{
    switch (layout) {
    case Layout::SingleScreen:
        return 0x0C;
    case Layout::Vertical:
        return 0x0E;
    case Layout::Horizontal:
        return 0x0F;
    default:
        return std::nullopt;
    }
}

// A board whose PRG register switches nothing (SEROM and its kin: 32 KiB of
// PRG) still shows the MMC1 through its control register: one screen with
// mirroring bits 0, vertical with 2.
bool mmc1MirroringAnswers(Prober& p)
{
    const Layout before = nametableLayout(p.bus_);
    if (!p.serialWrite(0x8000, 0x0C))
        return false;
    const Layout single = nametableLayout(p.bus_);
    if (!p.serialWrite(0x8000, 0x0E))
        return false;
    const Layout vertical = nametableLayout(p.bus_);
    if (const auto back = mmc1Control(before))
        p.serialWrite(0x8000, *back);
    return single == Layout::SingleScreen && vertical == Layout::Vertical;
}

}  // namespace

// After a reset (PRG mode 3: $C000 fixed), the PRG register loaded through
// the serial port switches $8000-$BFFF. A discrete latch sees only the last
// of the five writes, which is 0 for the banks tried, and shows no change.
std::optional<std::vector<ProbeCandidate>> probeMmc1(Prober& p, const Findings& f)
{
    View base;
    if (!p.mmc1Reset() || !p.read(base) || !p.serialWrite(0xE000, 0) || !p.read(base))
        return std::nullopt;
    std::vector<bool> switched;
    for (const uint8_t bank : {1, 2, 4, 8}) {
        View v;
        if (!p.serialWrite(0xE000, bank) || !p.read(v))
            return std::nullopt;
        const Change c = changed(base, v);
        if (c.prg != 0 && c.prg != 0x3)
            return std::nullopt;
        switched.push_back(c.prg == 0x3);
    }
    const bool fixedPrg = !switched[0];
    if (fixedPrg && !mmc1MirroringAnswers(p))
        return std::nullopt;
    uint32_t prg = fixedPrg ? 32 * KiB : 16 * KiB << contiguousBits(switched);
    // SUROM: CHR bank 0 bit 4 picks the 256 KiB half, the fixed bank too.
    bool surom = false;
    if (contiguousBits(switched) == 4) {
        View v;
        if (p.serialWrite(0xE000, 0) && p.serialWrite(0xA000, 0x10) && p.read(v))
            surom = (changed(base, v).prg & 0xC) != 0;
        p.serialWrite(0xA000, 0);
        if (surom)
            prg = 512 * KiB;
    }
    // Bit 4 of the PRG register: the MMC1B switches the save RAM off with
    // it; the MMC1A keeps the RAM and lets bit 3 reach PRG A17, which moves
    // the fixed bank of a 256 KiB ROM.
    bool mmc1a = false;
    if (!fixedPrg && f.saveRam) {
        View v;
        if (p.serialWrite(0xE000, 0x10) && p.read(v)) {
            const Change c = changed(base, v);
            mmc1a = (c.prg & 0xC) != 0 || !c.low;
        }
        p.serialWrite(0xE000, 0);
    }
    uint32_t chr = 8 * KiB;
    if (!f.chrRam) {
        std::vector<bool> chrSwitched;
        p.serialWrite(0xE000, 0);
        for (const uint8_t bank : {2, 4, 8, 16}) {
            View v;
            if (!p.serialWrite(0xA000, bank) || !p.read(v))
                return std::nullopt;
            chrSwitched.push_back(changed(base, v).chr != 0);
        }
        chr = 8 * KiB << contiguousBits(chrSwitched);
        p.serialWrite(0xA000, 0);
    }
    std::vector<ProbeCandidate> out;
    const char* board = surom ? "SUROM" : fixedPrg ? "SEROM" : "SxROM";
    if (mmc1a) {
        out.push_back(candidate(155, "SxROM (MMC1A)", prg, chr, f.chrRam, ProbeConfidence::Medium));
        out.push_back(candidate(1, board, prg, chr, f.chrRam, ProbeConfidence::Low));
    } else {
        out.push_back(candidate(1, board, prg, chr, f.chrRam, ProbeConfidence::Medium));
        out.push_back(candidate(155, "SxROM (MMC1A)", prg, chr, f.chrRam, ProbeConfidence::Low));
    }
    return out;
}

bool restoreMmc1(Prober& p, const View& start)
{
    View v;
    if (!p.mmc1Reset() || !p.read(v))
        return false;
    for (uint8_t bank = 0; bank < 16; ++bank) {
        if (!p.serialWrite(0xE000, bank) || !p.read(v))
            return false;
        if (v.prg == start.prg && v.low == start.low)
            break;
    }
    for (uint8_t bank = 0; bank < 32 && v.chr != start.chr; bank = static_cast<uint8_t>(bank + 2)) {
        if (!p.serialWrite(0xA000, bank) || !p.read(v))
            return false;
    }
    return v == start;
}

// --- MMC3 and the Namco 108 family --------------------------------------------

namespace {

// The MMC3 has no bus conflicts; $8000 and $8001 are the registers on every
// wiring of it and of the Namco 108.
bool mmc3Write(Prober& p, uint8_t select, uint8_t value)
{
    return p.bus_.writeCpu(0x8000, select) && p.bus_.writeCpu(0x8001, value);
}

// The slots that change when `select` is loaded with `value` instead of 0.
std::optional<Change> mmc3Answer(Prober& p, uint8_t select, uint8_t value = 1)
{
    View zero;
    View one;
    if (!mmc3Write(p, select, 0) || !p.read(zero) || !mmc3Write(p, select, value) || !p.read(one) ||
        !mmc3Write(p, select, 0))
        return std::nullopt;
    return changed(zero, one);
}

// What tells the boards built on an MMC3 or a Namco 108 apart: the chip's
// mode bits and extra registers, and how the board wires CHR and the
// nametables.
struct Mmc3Traits {
    bool prgMode = false;      // $8000 bit 6 swaps $8000 and $C000 (MMC3, RAMBO-1)
    bool r15 = false;          // register 15 switches $C000 (RAMBO-1)
    bool mirroring = false;    // $A000 switches the nametable layout
    unsigned r2Slots = 0;      // the CHR slots R2 switches
    unsigned r4Slots = 0;      // ... and R4
    bool r1Slots2k = false;    // R1 switches 2 KiB at $0800 alone
    bool chrA16FromA12 = false;  // the right pattern table comes from the second 64 KiB
    bool ramBank = false;      // bit 6 of a CHR bank picks CHR RAM
    bool nametableFromChr = false;  // bit 5 of R1 picks the nametable page
    Layout layout = Layout::Unknown;
};

Mmc3Traits mmc3Traits(Prober& p, const Findings& f)
{
    Mmc3Traits t;
    View plain;
    View swapped;
    if (mmc3Write(p, 6, 1) && p.read(plain) && mmc3Write(p, 0x46, 1) && p.read(swapped))
        t.prgMode = (changed(plain, swapped).prg & 0x5) == 0x5;
    mmc3Write(p, 6, 0);
    if (const auto c = mmc3Answer(p, 0x0F))
        t.r15 = c->prg == 0x4;
    t.layout = nametableLayout(p.bus_);
    if (p.bus_.writeCpu(0xA000, 0x00)) {
        const Layout vertical = nametableLayout(p.bus_);
        p.bus_.writeCpu(0xA000, 0x01);
        const Layout horizontal = nametableLayout(p.bus_);
        t.mirroring = vertical == Layout::Vertical && horizontal == Layout::Horizontal;
        if (t.mirroring && t.layout == Layout::Vertical)
            p.bus_.writeCpu(0xA000, 0x00);
    }
    // R1 with bit 5: the page of $2800-$2FFF on the Namco 3425.
    {
        mmc3Write(p, 0, 0);
        mmc3Write(p, 1, 0);
        const Layout same = nametableLayout(p.bus_);
        mmc3Write(p, 1, 0x20);
        const Layout split = nametableLayout(p.bus_);
        mmc3Write(p, 1, 0);
        t.nametableFromChr = same == Layout::SingleScreen && split == Layout::Horizontal;
    }
    if (f.chrRam)
        return t;
    if (const auto c = mmc3Answer(p, 2))
        t.r2Slots = c->chr;
    if (const auto c = mmc3Answer(p, 4))
        t.r4Slots = c->chr;
    // R1's bit 0 is the MMC3's own CHR A10, which mapper 197 takes from PPU
    // A11: bank 2 is the next 2 KiB.
    if (const auto c = mmc3Answer(p, 1, 2))
        t.r1Slots2k = c->chr == 0x0C;
    View v;
    if (mmc3Write(p, 0, 0) && mmc3Write(p, 2, 0) && p.read(v))
        t.chrA16FromA12 = v.chr[0] != v.chr[4];
    // TQROM: a CHR bank with bit 6 set is RAM.
    if (mmc3Write(p, 0, 0x40)) {
        bool failed = false;
        t.ramBank = chrIsRam(p.bus_, failed);
        mmc3Write(p, 0, 0);
    }
    return t;
}

// The number of bank bits of `select` that switch `slots` one after the
// other, from bit 0.
std::optional<int> mmc3BankBits(Prober& p, uint8_t select, bool chr, unsigned slots, int bits)
{
    View base;
    if (!mmc3Write(p, select, 0) || !p.read(base))
        return std::nullopt;
    std::vector<bool> switched;
    std::vector<View> seen{base};
    for (int bit = 0; bit < bits; ++bit) {
        View v;
        if (!mmc3Write(p, select, static_cast<uint8_t>(1 << bit)) || !p.read(v))
            return std::nullopt;
        const Change c = changed(base, v);
        const bool fresh = std::none_of(seen.begin(), seen.end(), [&](const View& s) { return s == v; });
        switched.push_back((chr ? c.chr : c.prg) == slots && fresh);
        seen.push_back(v);
    }
    mmc3Write(p, select, 0);
    return contiguousBits(switched);
}

}  // namespace

// R6 switches $8000-$9FFF in 8 KiB banks while $C000-$FFFF stay, R7
// $A000-$BFFF; the chip's traits then name the board.
std::optional<std::vector<ProbeCandidate>> probeMmc3(Prober& p, const Findings& f)
{
    const auto r6 = mmc3BankBits(p, 6, false, 0x1, 7);
    if (!r6 || *r6 == 0)
        return std::nullopt;
    // R7 switches $A000-$BFFF: boards whose PRG register answers at every
    // address of $8000-$8003 switch $8000 instead.
    const auto r7 = mmc3Answer(p, 7);
    if (!r7 || r7->prg != 0x2)
        return std::nullopt;
    const uint32_t prg = 8 * KiB << *r6;
    const Mmc3Traits t = mmc3Traits(p, f);
    uint32_t chr = 8 * KiB;
    int chrSlot = -1;
    if (!f.chrRam) {
        // The CHR bank size is the size of the slots R2 (or R4) switches.
        unsigned slots = t.r2Slots ? t.r2Slots : t.r4Slots;
        const uint8_t select = t.r2Slots ? 2 : 4;
        const uint32_t bankSize = slots == 0x10 ? KiB : slots == 0x30 || slots == 0x03 ? 2 * KiB : 0;
        if (bankSize) {
            if (const auto bits = mmc3BankBits(p, select, true, slots, 8))
                chr = std::max(bankSize << *bits, 8 * KiB);
            chrSlot = static_cast<int>(slots);
        }
        if (t.chrA16FromA12 && chrSlot == 0x10)
            chr *= 2;
        if (t.ramBank)
            chr = std::min(chr, 64 * KiB);
    }
    const bool ram = f.chrRam;
    using C = ProbeConfidence;
    std::vector<ProbeCandidate> out;
    auto add = [&](int mapper, const char* board, C c, int sub = -1, uint32_t chrSize = 0) {
        out.push_back(candidate(mapper, board, prg, chrSize ? chrSize : chr, ram, c, sub));
    };
    if (!t.prgMode) {
        // The Namco 108 and the boards that rewire it: no mode bits.
        if (chrSlot == 0x03) {
            add(76, "Namco 3446", C::Medium);
        } else if (t.nametableFromChr) {
            add(95, "Namco 3425", C::Medium);
        } else if (t.chrA16FromA12 && chrSlot == 0x10) {
            if (t.layout == Layout::SingleScreen) {
                add(154, "Namco 3453", C::Medium);
                add(88, "Namco 3433", C::Low);
            } else {
                add(88, "Namco 3433", C::Medium);
                add(154, "Namco 3453", C::Low);
            }
        } else {
            add(206, "Namco 108", C::Medium);
            // At 64 KiB of CHR or less, the 3433 and 3453 wiring shows
            // nothing of its own.
            if (!ram && chr <= 64 * KiB) {
                add(88, "Namco 3433", C::Low);
                add(154, "Namco 3453", C::Low);
            }
            add(4, "TxROM (MMC3)", C::Low);
        }
        return out;
    }
    if (t.r15) {
        if (t.mirroring) {
            add(64, "Tengen RAMBO-1", C::Medium);
            add(158, "Tengen 800037", C::Low);
        } else {
            add(158, "Tengen 800037", C::Medium);
            add(64, "Tengen RAMBO-1", C::Low);
        }
        return out;
    }
    if (chrSlot == 0x30 || (chrSlot == -1 && !ram && t.r4Slots == 0x30)) {
        // Mapper 197 feeds PPU A11 to the chip's A10: 2 KiB CHR banks. Which
        // registers reach $1000 and $0800 gives the submapper.
        const int sub = t.r2Slots == 0x30 ? (t.r1Slots2k ? 2 : 0) : 1;
        add(197, "MMC3 with 2 KiB CHR banks", C::Medium, sub);
        if (sub == 0)
            add(197, "MMC3 with 2 KiB CHR banks", C::Low, 3);
        return out;
    }
    if (!t.mirroring) {
        // CHR A17 picks the nametable page instead of $A000.
        add(118, "TxSROM", C::Medium);
        add(4, "TxROM (MMC3)", C::Low);
        return out;
    }
    if (t.ramBank) {
        add(119, "TQROM", C::Medium);
        add(4, "TxROM (MMC3)", C::Low);
        return out;
    }
    add(4, "TxROM (MMC3)", C::Medium);
    add(118, "TxSROM", C::Low);
    add(119, "TQROM", C::Low);
    return out;
}

bool restoreMmc3(Prober& p, const View& start, const ProbeCandidate& found)
{
    View v;
    if (!p.read(v))
        return false;
    // Only the bank numbers the ROM has are tried: a register that shows
    // nothing on this board is not walked through all 256.
    const int prgBanks = static_cast<int>(std::min<uint32_t>(found.prgSize / (8 * KiB), 256));
    const int chrBanks = found.chrRam ? 8 : static_cast<int>(std::min<uint32_t>(found.chrSize / KiB, 256));
    for (const uint8_t reg : {0, 1, 2, 3, 4, 5, 6, 7}) {
        const int slot = reg == 6 ? 0 : reg == 7 ? 1 : -1;
        const int banks = slot >= 0 ? prgBanks : chrBanks;
        const View before = v;
        bool answers = false;
        for (int bank = 0; bank < banks; ++bank) {
            if (!ProbeBus::valueAllowed(static_cast<uint8_t>(bank)))
                continue;
            const bool done = slot >= 0 ? v.prg[slot] == start.prg[slot]
                              : reg < 2 ? v.chr[reg * 2] == start.chr[reg * 2]
                                        : v.chr[reg + 2] == start.chr[reg + 2];
            // A register that four bank numbers leave without effect is
            // wired to nothing on this board.
            if (done || (bank == 4 && !answers))
                break;
            if (!mmc3Write(p, reg, static_cast<uint8_t>(bank)) || !p.read(v))
                return false;
            answers = answers || !(v == before);
        }
    }
    return v == start;
}

}  // namespace probe
