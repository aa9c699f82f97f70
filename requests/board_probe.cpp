#include "board_probe.h"

#include "catalog/crc32.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr uint32_t KiB = 1024;

// What the board shows: the CPU bus from $8000 and the PPU pattern tables,
// with a checksum of each 8 KiB PRG slot and each 1 KiB CHR slot, so that
// two views tell which slots a write switched.
struct View {
    std::array<uint8_t, 0x8000> cpu{};
    std::array<uint32_t, 4> prg{};
    std::array<uint32_t, 8> chr{};

    uint8_t at(uint16_t address) const { return cpu[address - 0x8000u]; }
    bool operator==(const View& o) const { return prg == o.prg && chr == o.chr; }
};

// Which slots differ between two views: bit i for PRG slot i, and for CHR
// slot i.
struct Change {
    unsigned prg = 0;
    unsigned chr = 0;
};

Change changed(const View& a, const View& b)
{
    Change c;
    for (unsigned i = 0; i < 4; ++i)
        if (a.prg[i] != b.prg[i])
            c.prg |= 1u << i;
    for (unsigned i = 0; i < 8; ++i)
        if (a.chr[i] != b.chr[i])
            c.chr |= 1u << i;
    return c;
}

class Prober {
public:
    explicit Prober(ProbeBus& bus) : bus_(bus) {}

    bool read(View& v)
    {
        std::array<uint8_t, 0x2000> chr{};
        if (!bus_.readCpu(0x8000, v.cpu.data(), v.cpu.size()) || !bus_.readPpu(0, chr.data(), chr.size()))
            return false;
        for (size_t i = 0; i < 4; ++i)
            v.prg[i] = crc32(v.cpu.data() + i * 0x2000, 0x2000);
        for (size_t i = 0; i < 8; ++i)
            v.chr[i] = crc32(chr.data() + i * 0x400, 0x400);
        return true;
    }

    // An address in [from, to] whose ROM byte keeps every bit of `value`, so
    // that a bus conflict cannot change it; the highest such address, with
    // the parity asked for (-1: any). Nothing when there is none.
    static std::optional<uint16_t> conflictFree(const View& v, uint16_t from, uint16_t to, uint8_t value,
                                                int parity = -1)
    {
        for (uint32_t a = to + 1u; a-- > from;) {
            if (parity >= 0 && static_cast<int>(a & 1) != parity)
                continue;
            if ((v.at(static_cast<uint16_t>(a)) & value) == value)
                return static_cast<uint16_t>(a);
        }
        return std::nullopt;
    }

    // Writes `value` where the current view has no bus conflict for it,
    // within [from, to]; then reads the new view.
    bool writeAndRead(View& v, uint16_t from, uint16_t to, uint8_t value, int parity = -1)
    {
        const auto at = conflictFree(v, from, to, value, parity);
        if (!at)
            return false;
        return bus_.writeCpu(*at, value) && read(v);
    }

    // The MMC1's serial port: five writes of bit 0 at one address load the
    // register that the address selects. The MMC1 has no bus conflicts, and
    // the first address of each register's range is used, so that boards
    // that decode more address lines see the same writes every time.
    bool serialWrite(const View& v, uint16_t from, uint16_t to, uint8_t value)
    {
        (void)v;
        (void)to;
        const uint16_t address = from;
        for (int bit = 0; bit < 5; ++bit)
            if (!bus_.writeCpu(address, static_cast<uint8_t>((value >> bit) & 1)))
                return false;
        return true;
    }

    bool mmc1Reset(const View& v)
    {
        (void)v;
        return bus_.writeCpu(0x8000, 0x80);
    }

    ProbeBus& bus_;
};

// How many of the bits, counted from the lowest one that switched the
// slots, switched them one after the other: the number of bank bits the ROM
// answers to.
int contiguousBits(const std::vector<bool>& switched)
{
    size_t first = 0;
    while (first < switched.size() && !switched[first])
        ++first;
    int count = 0;
    for (size_t i = first; i < switched.size() && switched[i]; ++i)
        ++count;
    return count;
}

int lowestBit(const std::vector<bool>& switched)
{
    for (size_t i = 0; i < switched.size(); ++i)
        if (switched[i])
            return static_cast<int>(i);
    return -1;
}

enum class Layout { Unknown, SingleScreen, Horizontal, Vertical, Other };

struct Findings {
    View start;
    bool chrRam = false;
    bool saveRam = false;
};

ProbeCandidate candidate(int mapper, const char* board, uint32_t prg, uint32_t chr, bool chrRam,
                         ProbeConfidence confidence)
{
    ProbeCandidate c;
    c.mapper = mapper;
    c.board = board;
    c.prgSize = prg;
    c.chrSize = chrRam ? 0 : chr;
    c.chrRam = chrRam;
    c.confidence = confidence;
    return c;
}

// CHR RAM answers a write with a read-back; ROM does not. The old byte goes
// back at once. An address whose byte or its complement is an unlock value
// is skipped.
bool chrIsRam(ProbeBus& bus, bool& failed)
{
    std::array<uint8_t, 64> old{};
    if (!bus.readPpu(0, old.data(), old.size())) {
        failed = true;
        return false;
    }
    int tried = 0;
    int took = 0;
    for (uint16_t a = 0; a < old.size() && tried < 2; ++a) {
        const uint8_t flipped = static_cast<uint8_t>(old[a] ^ 0xFF);
        if (!ProbeBus::valueAllowed(old[a]) || !ProbeBus::valueAllowed(flipped))
            continue;
        ++tried;
        uint8_t back = 0;
        if (!bus.writePpu(a, flipped) || !bus.readPpu(a, &back, 1)) {
            failed = true;
            return false;
        }
        if (back == flipped) {
            ++took;
            bus.writePpu(a, old[a]);
        }
    }
    return tried > 0 && took == tried;
}

// Save RAM or ROM at $6000 shows bytes of its own; an empty socket shows the
// open bus, which holds the high byte of the address (or one value).
bool lowAreaAnswers(ProbeBus& bus, bool& failed)
{
    std::array<uint8_t, 0x2000> low{};
    if (!bus.readCpu(0x6000, low.data(), low.size())) {
        failed = true;
        return false;
    }
    bool openBus = true;
    bool uniform = true;
    for (size_t i = 0; i < low.size(); ++i) {
        openBus = openBus && low[i] == static_cast<uint8_t>((0x6000 + i) >> 8);
        uniform = uniform && low[i] == low[0];
    }
    return !openBus;
}

// The nametable layout, from a byte written at $2000 and read at the three
// other tables; every byte written is put back.
Layout nametableLayout(ProbeBus& bus)
{
    uint8_t old[4] = {};
    for (int t = 0; t < 4; ++t)
        if (!bus.readPpu(static_cast<uint16_t>(0x2000 + 0x400 * t), &old[t], 1))
            return Layout::Unknown;
    bool same[4] = {true, true, true, true};
    for (const uint8_t marker : {uint8_t(0x3C), uint8_t(0xC3)}) {
        if (!bus.writePpu(0x2000, marker))
            return Layout::Unknown;
        for (int t = 1; t < 4; ++t) {
            uint8_t seen = 0;
            if (!bus.readPpu(static_cast<uint16_t>(0x2000 + 0x400 * t), &seen, 1))
                return Layout::Unknown;
            same[t] = same[t] && seen == marker;
        }
    }
    for (int t = 3; t >= 0; --t)
        if (ProbeBus::valueAllowed(old[t]))
            bus.writePpu(static_cast<uint16_t>(0x2000 + 0x400 * t), old[t]);
    if (same[1] && same[2] && same[3])
        return Layout::SingleScreen;
    if (same[1] && !same[2])
        return Layout::Horizontal;
    if (!same[1] && same[2])
        return Layout::Vertical;
    return Layout::Other;
}

uint32_t fixedPrgSize(const View& v)
{
    return v.prg[0] == v.prg[2] && v.prg[1] == v.prg[3] ? 16 * KiB : 32 * KiB;
}

// --- MMC1 -------------------------------------------------------------------

// After a reset (PRG mode 3: $C000 fixed), the PRG register loaded through
// the serial port switches $8000-$BFFF. A discrete latch sees only the last
// of the five writes, which is 0 for the banks tried, and shows no change.
std::optional<std::vector<ProbeCandidate>> probeMmc1(Prober& p, const Findings& f)
{
    View base;
    if (!p.mmc1Reset(f.start) || !p.read(base) || !p.serialWrite(base, 0xE000, 0xFFFF, 0) || !p.read(base))
        return std::nullopt;
    std::vector<bool> switched;
    for (const uint8_t bank : {1, 2, 4, 8}) {
        View v;
        if (!p.serialWrite(base, 0xE000, 0xFFFF, bank) || !p.read(v))
            return std::nullopt;
        const Change c = changed(base, v);
        if (c.prg != 0 && c.prg != 0x3)
            return std::nullopt;
        switched.push_back(c.prg == 0x3);
    }
    if (!switched[0])
        return std::nullopt;
    uint32_t prg = 16 * KiB << contiguousBits(switched);
    // SUROM: CHR bank 0 bit 4 picks the 256 KiB half, the fixed bank too.
    bool surom = false;
    if (contiguousBits(switched) == 4) {
        View v;
        if (p.serialWrite(base, 0xE000, 0xFFFF, 0) && p.serialWrite(base, 0xA000, 0xBFFF, 0x10) && p.read(v))
            surom = (changed(base, v).prg & 0xC) != 0;
        p.serialWrite(base, 0xA000, 0xBFFF, 0);
        if (surom)
            prg = 512 * KiB;
    }
    uint32_t chr = 8 * KiB;
    if (!f.chrRam) {
        std::vector<bool> chrSwitched;
        p.serialWrite(base, 0xE000, 0xFFFF, 0);
        for (const uint8_t bank : {2, 4, 8, 16}) {
            View v;
            if (!p.serialWrite(base, 0xA000, 0xBFFF, bank) || !p.read(v))
                return std::nullopt;
            chrSwitched.push_back(changed(base, v).chr != 0);
        }
        chr = 8 * KiB << contiguousBits(chrSwitched);
        p.serialWrite(base, 0xA000, 0xBFFF, 0);
    }
    std::vector<ProbeCandidate> out;
    // The MMC1A differs only in how it switches save RAM.
    out.push_back(candidate(1, surom ? "SUROM" : "SxROM", prg, chr, f.chrRam, ProbeConfidence::Medium));
    out.push_back(candidate(155, "SxROM (MMC1A)", prg, chr, f.chrRam, ProbeConfidence::Low));
    return out;
}

bool restoreMmc1(Prober& p, const View& start)
{
    View v;
    if (!p.mmc1Reset(start) || !p.read(v))
        return false;
    for (uint8_t bank = 0; bank < 16; ++bank) {
        if (!p.serialWrite(v, 0xE000, 0xFFFF, bank) || !p.read(v))
            return false;
        if (v.prg == start.prg)
            break;
    }
    for (uint8_t bank = 0; bank < 32 && v.chr != start.chr; bank = static_cast<uint8_t>(bank + 2)) {
        if (!p.serialWrite(v, 0xA000, 0xBFFF, bank) || !p.read(v))
            return false;
    }
    return v == start;
}

// --- MMC3 and the Namco 108 family --------------------------------------------

// The MMC3 has no bus conflicts; $8000 and $8001 are the registers on every
// wiring of it and of the Namco 108.
bool mmc3Write(Prober& p, const View& v, uint8_t reg, uint8_t value)
{
    (void)v;
    return p.bus_.writeCpu(0x8000, reg) && p.bus_.writeCpu(0x8001, value);
}

// R6 switches $8000-$9FFF in 8 KiB banks while $C000-$FFFF stay.
std::optional<std::vector<ProbeCandidate>> probeMmc3(Prober& p, const Findings& f)
{
    View base;
    if (!p.read(base) || !mmc3Write(p, base, 6, 0) || !p.read(base))
        return std::nullopt;
    std::vector<bool> switched;
    for (int bit = 0; bit < 7; ++bit) {
        View v;
        if (!mmc3Write(p, base, 6, static_cast<uint8_t>(1 << bit)) || !p.read(v))
            return std::nullopt;
        const Change c = changed(base, v);
        if (c.prg != 0 && c.prg != 0x1)
            return std::nullopt;
        switched.push_back(c.prg == 0x1);
    }
    if (!switched[0])
        return std::nullopt;
    // R7 switches $A000-$BFFF: boards whose PRG register answers at every
    // address of $8000-$8003 switch $8000 instead.
    View r7Base;
    View r7;
    if (!mmc3Write(p, base, 7, 0) || !p.read(r7Base) || !mmc3Write(p, base, 7, 1) || !p.read(r7))
        return std::nullopt;
    if (changed(r7Base, r7).prg != 0x2)
        return std::nullopt;
    mmc3Write(p, base, 7, 0);
    const uint32_t prg = 8 * KiB << contiguousBits(switched);
    uint32_t chr = 8 * KiB;
    if (!f.chrRam) {
        // R2: 1 KiB at $1000 in CHR mode 0.
        View chrBase;
        if (!mmc3Write(p, base, 6, 0) || !mmc3Write(p, base, 2, 0) || !p.read(chrBase))
            return std::nullopt;
        std::vector<bool> chrSwitched;
        for (int bit = 0; bit < 8; ++bit) {
            View v;
            if (!mmc3Write(p, base, 2, static_cast<uint8_t>(1 << bit)) || !p.read(v))
                return std::nullopt;
            chrSwitched.push_back(changed(chrBase, v).chr == 0x10);
        }
        chr = KiB << contiguousBits(chrSwitched);
        chr = std::max(chr, 8 * KiB);
    }
    std::vector<ProbeCandidate> out;
    // Many boards carry an MMC3 or a Namco 108 with wiring of their own,
    // which these writes do not tell apart.
    out.push_back(candidate(4, "TxROM (MMC3)", prg, chr, f.chrRam, ProbeConfidence::Medium));
    const std::pair<int, const char*> alike[] = {{206, "Namco 108"}, {118, "TxSROM"},
                                                 {119, "TQROM"},     {64, "Tengen RAMBO-1"},
                                                 {88, "Namco 3433"}, {95, "Namco 3425"}};
    for (const auto& [mapper, board] : alike)
        out.push_back(candidate(mapper, board, prg, chr, f.chrRam, ProbeConfidence::Low));
    return out;
}

bool restoreMmc3(Prober& p, const View& start)
{
    View v;
    if (!p.read(v))
        return false;
    for (const uint8_t reg : {0, 1, 2, 3, 4, 5, 6, 7}) {
        const int slot = reg == 6 ? 0 : reg == 7 ? 1 : -1;
        for (int bank = 0; bank < 256; ++bank) {
            if (!ProbeBus::valueAllowed(static_cast<uint8_t>(bank)))
                continue;
            const bool done = slot >= 0 ? v.prg[slot] == start.prg[slot]
                              : reg < 2 ? v.chr[reg * 2] == start.chr[reg * 2]
                                        : v.chr[reg + 2] == start.chr[reg + 2];
            if (done)
                break;
            if (!mmc3Write(p, v, reg, static_cast<uint8_t>(bank)) || !p.read(v))
                return false;
        }
    }
    return v == start;
}

// --- Discrete latches ---------------------------------------------------------

// One value per bit, each written in $C000-$FFFF where the ROM holds every
// bit of it (an MMC1 reset first, so that an MMC1 never loads a register).
struct LatchMap {
    std::array<Change, 8> bit{};
    std::array<View, 9> views;  // after 0, then after 1 << bit
    bool complete = false;
};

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
        if (c.chr) {
            s.consistent = s.consistent && (s.chrSlots == 0 || s.chrSlots == c.chr);
            s.chrSlots = c.chr;
            s.chrBits[b] = true;
        }
    }
    return s;
}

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
    // A pattern no discrete latch makes (a gap in the bank bits, all eight
    // bits switching 16 KiB banks, CHR in parts) belongs to another board:
    // the other probes get their turn.
    const int prgBitCount = static_cast<int>(std::count(s.prgBits.begin(), s.prgBits.end(), true));
    const int chrBitCount = static_cast<int>(std::count(s.chrBits.begin(), s.chrBits.end(), true));
    if (!s.consistent || (s.chrSlots != 0 && s.chrSlots != 0xFF) ||
        (s.prgSlots != 0 && s.prgSlots != 0xF && s.prgSlots != 0x3) || prgBitCount != prgCount ||
        chrBitCount != chrCount || (s.prgSlots == 0x3 && prgCount == 8))
        return out;
    if (s.prgSlots == 0 && s.chrSlots == 0) {
        // Nothing answered: NROM, or a board whose registers the probe does
        // not reach.
        out.push_back(candidate(0, "NROM", fixedPrgSize(f.start), 8 * KiB, ram, ProbeConfidence::Medium));
        return out;
    }
    if (s.prgSlots == 0) {
        // Boards whose PRG bits a small ROM does not reach look the same.
        const ProbeConfidence c = chrLow == 0 && !ram ? ProbeConfidence::Medium : ProbeConfidence::Low;
        out.push_back(candidate(3, "CNROM", fixedPrgSize(f.start), chr, ram, c));
        return out;
    }
    if (s.prgSlots == 0xF) {
        const uint32_t prg = 32 * KiB << prgCount;
        if (s.chrSlots == 0) {
            const Layout layout = nametableLayout(p.bus_);
            const bool axrom = layout == Layout::SingleScreen && ram && prgCount <= 4;
            if (f.saveRam)
                out.push_back(candidate(241, "BxROM with WRAM", prg, 8 * KiB, ram, ProbeConfidence::Medium));
            if (axrom) {
                out.push_back(candidate(7, "AxROM", prg, 8 * KiB, ram, ProbeConfidence::High));
                out.push_back(candidate(34, "BNROM", prg, 8 * KiB, ram, ProbeConfidence::Low));
            } else {
                out.push_back(candidate(34, "BNROM", prg, 8 * KiB, ram, ProbeConfidence::Medium));
                out.push_back(candidate(7, "AxROM", prg, 8 * KiB, ram, ProbeConfidence::Low));
            }
            return out;
        }
        if (prgLow == 0 && chrLow == 4) {
            out.push_back(candidate(11, "Color Dreams", prg, chr, ram, ProbeConfidence::High));
        } else if (prgLow == 4 && chrLow == 0) {
            out.push_back(candidate(66, "GxROM", prg, chr, ram, ProbeConfidence::High));
        } else if (prgLow == 3 && chrLow == 0) {
            out.push_back(candidate(148, "Tengen 800008", prg, chr, ram, ProbeConfidence::Medium));
            out.push_back(candidate(79, "NINA-03/06", prg, chr, ram, ProbeConfidence::Low));
        } else {
            out.push_back(candidate(11, "Color Dreams", prg, chr, ram, ProbeConfidence::Low));
            out.push_back(candidate(66, "GxROM", prg, chr, ram, ProbeConfidence::Low));
        }
        return out;
    }
    // 16 KiB at $8000, the last bank fixed at $C000.
    const uint32_t prg = 16 * KiB << prgCount;
    if (s.chrSlots == 0) {
        // UxROM takes the latch anywhere in $8000-$FFFF; the BF9093 only in
        // $C000-$FFFF.
        View v = map.views[0];
        bool low = false;
        View after = v;
        if (p.writeAndRead(after, 0x8000, 0xBFFF, 0x01))
            low = changed(v, after).prg != 0;
        if (low) {
            // UNROM 512 answers the same latch.
            out.push_back(candidate(2, "UxROM", prg, 8 * KiB, ram, ProbeConfidence::Medium));
            out.push_back(candidate(30, "UNROM 512", prg, 8 * KiB, ram, ProbeConfidence::Low));
        } else {
            out.push_back(candidate(71, "BF9093", prg, 8 * KiB, ram, ProbeConfidence::Medium));
            out.push_back(candidate(2, "UxROM", prg, 8 * KiB, ram, ProbeConfidence::Low));
        }
        return out;
    }
    if (prgLow == 4 && chrLow == 0) {
        const Layout layout = nametableLayout(p.bus_);
        if (layout == Layout::SingleScreen) {
            out.push_back(candidate(152, "Bandai/Taito latch", prg, chr, ram, ProbeConfidence::Medium));
            out.push_back(candidate(70, "Bandai 16 KiB latch", prg, chr, ram, ProbeConfidence::Low));
        } else {
            out.push_back(candidate(70, "Bandai 16 KiB latch", prg, chr, ram, ProbeConfidence::Medium));
            out.push_back(candidate(152, "Bandai/Taito latch", prg, chr, ram, ProbeConfidence::Low));
        }
        return out;
    }
    out.push_back(candidate(2, "UxROM", prg, 8 * KiB, ram, ProbeConfidence::Low));
    return out;
}

// --- Boards with a register map in $8000-$FFFF --------------------------------

struct RegisterWrite {
    uint16_t address;
    uint8_t value;
};

// One board's PRG and CHR bank registers as a probe sees them: the writes
// that set up the register, the address the bank number goes to, the slots
// it switches and the size of its banks. None of these boards has bus
// conflicts, so the addresses are exact.
struct RegisterMap {
    int mapper;
    const char* board;
    std::vector<RegisterWrite> prgSetup;
    uint16_t prgRegister;
    unsigned prgSlots;
    uint32_t prgBank;
    int prgBits;
    std::vector<RegisterWrite> chrSetup;
    uint16_t chrRegister;
    unsigned chrSlots;
    uint32_t chrBank;
    int chrBits;
    uint8_t prgValueBits = 0;  // set in every PRG bank number (the MMC5's ROM select)
};

// In the order they are tried: where two boards share a PRG register, the
// one whose CHR register tells it apart comes first.
const RegisterMap kRegisterMaps[] = {
    {69, "Sunsoft FME-7", {{0x8000, 0x09}}, 0xA000, 0x1, 8 * KiB, 6, {{0x8000, 0x00}}, 0xA000, 0x01, KiB, 8},
    {19, "Namco 163", {}, 0xE000, 0x1, 8 * KiB, 6, {}, 0x8000, 0x01, KiB, 8},
    {210, "Namco 175", {}, 0xE000, 0x1, 8 * KiB, 6, {}, 0x8000, 0x01, KiB, 8},
    {16, "Bandai LZ93D50", {}, 0x8008, 0x3, 16 * KiB, 4, {}, 0x8000, 0x01, KiB, 8},
    {10, "FxROM (MMC4)", {}, 0xA000, 0x3, 16 * KiB, 4, {}, 0xC000, 0x0F, 4 * KiB, 5},
    {9, "PxROM (MMC2)", {}, 0xA000, 0x1, 8 * KiB, 4, {}, 0xC000, 0x0F, 4 * KiB, 5},
    // VRC6: CHR 1 sits at $D001, or at $D002 where A0 and A1 are swapped.
    {24, "VRC6", {}, 0x8000, 0x3, 16 * KiB, 4, {}, 0xD001, 0x02, KiB, 8},
    {26, "VRC6 (A0/A1 swapped)", {}, 0x8000, 0x3, 16 * KiB, 4, {}, 0xD002, 0x02, KiB, 8},
    // VRC2/VRC4: the high nibble of CHR 0 is where each wiring puts the
    // chip's A0.
    {23,
     "VRC2b/VRC4e",
     {{0xB000, 0x00}},
     0x8000,
     0x1,
     8 * KiB,
     5,
     {{0xB000, 0x00}},
     0xB001,
     0x01,
     16 * KiB,
     5},
    {21, "VRC4a", {{0xB000, 0x00}}, 0x8000, 0x1, 8 * KiB, 5, {{0xB000, 0x00}}, 0xB002, 0x01, 16 * KiB, 5},
    {25,
     "VRC4b/VRC4d",
     {{0xB000, 0x00}},
     0x8000,
     0x1,
     8 * KiB,
     5,
     {{0xB000, 0x00}},
     0xB002,
     0x01,
     16 * KiB,
     5},
    {21, "VRC4c", {{0xB000, 0x00}}, 0x8000, 0x1, 8 * KiB, 5, {{0xB000, 0x00}}, 0xB040, 0x01, 16 * KiB, 5},
    {32, "Irem G101", {}, 0x8000, 0x1, 8 * KiB, 5, {}, 0xB000, 0x01, KiB, 8},
    {75, "VRC1", {}, 0x8000, 0x1, 8 * KiB, 4, {}, 0xE000, 0x0F, 4 * KiB, 4},
    {85, "VRC7", {}, 0x8000, 0x1, 8 * KiB, 6, {}, 0xA000, 0x01, KiB, 8},
    {33, "Taito TC0190", {}, 0x8000, 0x1, 8 * KiB, 6, {}, 0x8002, 0x03, 2 * KiB, 8},
    // Registers below $8000: tried only with --allow-low-writes, as the
    // probe bus refuses them otherwise. None lies in $6000-$7FFF.
    {5,
     "ExROM (MMC5)",
     {{0x5100, 0x03}},
     0x5114,
     0x1,
     8 * KiB,
     7,
     {{0x5101, 0x03}},
     0x5120,
     0x01,
     KiB,
     8,
     0x80},
};

struct RegisterFit {
    bool prg = false;
    bool chr = false;
    uint32_t prgSize = 0;
    uint32_t chrSize = 0;
};

bool writeAll(ProbeBus& bus, const std::vector<RegisterWrite>& writes)
{
    for (const RegisterWrite& w : writes)
        if (!bus.writeCpu(w.address, w.value))
            return false;
    return true;
}

// The bank bits written one at a time, each after the setup: which of them
// switch exactly the register's slots, and nothing else.
std::optional<std::vector<bool>> bankBits(Prober& p, const std::vector<RegisterWrite>& setup, uint16_t reg,
                                          int bits, bool chr, unsigned slots, uint8_t always = 0)
{
    View base;
    if (!writeAll(p.bus_, setup) || !p.bus_.writeCpu(reg, always) || !p.read(base))
        return std::nullopt;
    std::vector<bool> switched;
    for (int bit = 0; bit < bits; ++bit) {
        View v;
        const uint8_t bank = static_cast<uint8_t>(always | 1 << bit);
        if (!writeAll(p.bus_, setup) || !p.bus_.writeCpu(reg, bank) || !p.read(v))
            return std::nullopt;
        const Change c = changed(base, v);
        const unsigned seen = chr ? c.chr : c.prg;
        const unsigned other = chr ? c.prg : c.chr;
        if ((seen != 0 && seen != slots) || other != 0)
            return std::nullopt;
        switched.push_back(seen == slots);
    }
    writeAll(p.bus_, setup);
    p.bus_.writeCpu(reg, always);
    return switched;
}

RegisterFit fitRegisterMap(Prober& p, const Findings& f, const RegisterMap& m)
{
    RegisterFit fit;
    const auto prg = bankBits(p, m.prgSetup, m.prgRegister, m.prgBits, false, m.prgSlots, m.prgValueBits);
    if (!prg || !(*prg)[0])
        return fit;
    fit.prg = true;
    fit.prgSize = std::max(m.prgBank << contiguousBits(*prg), 32 * KiB);
    fit.chrSize = 8 * KiB;
    if (f.chrRam) {
        fit.chr = true;
        return fit;
    }
    const auto chr = bankBits(p, m.chrSetup, m.chrRegister, m.chrBits, true, m.chrSlots);
    if (chr && (*chr)[0]) {
        fit.chr = true;
        fit.chrSize = std::max(m.chrBank << contiguousBits(*chr), 8 * KiB);
    }
    return fit;
}

// `first` is the map of the first candidate, whose registers the board is
// put back with.
std::optional<std::vector<ProbeCandidate>> probeRegisterMaps(Prober& p, const Findings& f,
                                                             const RegisterMap*& first)
{
    std::vector<ProbeCandidate> fullFits;
    std::vector<ProbeCandidate> prgFits;
    const RegisterMap* firstFull = nullptr;
    const RegisterMap* firstPrg = nullptr;
    for (const RegisterMap& m : kRegisterMaps) {
        const RegisterFit fit = fitRegisterMap(p, f, m);
        if (!fit.prg)
            continue;
        const RegisterMap*& seen = fit.chr ? firstFull : firstPrg;
        if (!seen)
            seen = &m;
        (fit.chr ? fullFits : prgFits)
            .push_back(
                candidate(m.mapper, m.board, fit.prgSize, fit.chrSize, f.chrRam, ProbeConfidence::Low));
        if (fullFits.size() >= 3)
            break;
    }
    std::vector<ProbeCandidate> out = fullFits;
    out.insert(out.end(), prgFits.begin(), prgFits.end());
    if (out.empty())
        return std::nullopt;
    first = firstFull ? firstFull : firstPrg;
    // One board alone answering both registers is a fair guess; several
    // share these registers and only the first is named with more weight.
    out.front().confidence = fullFits.empty() ? ProbeConfidence::Low : ProbeConfidence::Medium;
    return out;
}

// Writes each bank number into the register until its slots show what they
// showed before the probe.
bool restoreRegister(Prober& p, View& v, const std::vector<RegisterWrite>& setup, uint16_t reg, int bits,
                     uint8_t always, bool chr, unsigned slots, const View& start)
{
    auto shown = [&](const View& view) {
        for (unsigned i = 0; i < (chr ? 8u : 4u); ++i)
            if ((slots >> i & 1) && (chr ? view.chr[i] != start.chr[i] : view.prg[i] != start.prg[i]))
                return false;
        return true;
    };
    for (int bank = 0; bank < (1 << bits) && !shown(v); ++bank) {
        const uint8_t value = static_cast<uint8_t>(always | bank);
        if (!ProbeBus::valueAllowed(value))
            continue;
        if (!writeAll(p.bus_, setup) || !p.bus_.writeCpu(reg, value) || !p.read(v))
            return false;
    }
    return shown(v);
}

bool restoreRegisterMap(Prober& p, const RegisterMap& m, const View& start, bool chrRam)
{
    View v;
    if (!p.read(v))
        return false;
    restoreRegister(p, v, m.prgSetup, m.prgRegister, m.prgBits, m.prgValueBits, false, m.prgSlots, start);
    if (!chrRam)
        restoreRegister(p, v, m.chrSetup, m.chrRegister, m.chrBits, 0, true, m.chrSlots, start);
    return v == start;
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
    result.saveRamSeen = f.saveRam;
    if (failed) {
        result.deviceFailed = true;
        return result;
    }

    const LatchMap map = sweepLatch(p);
    const LatchShape shape = shapeOf(map);
    const bool latchAnswered = map.complete && (shape.prgSlots != 0 || shape.chrSlots != 0);
    std::vector<ProbeCandidate> latch;
    if (latchAnswered)
        latch = latchCandidates(p, f, map);
    if (!latch.empty()) {
        result.candidates = latch;
        result.restored = restoreLatch(p, map, f.start);
    } else if (auto mmc1 = probeMmc1(p, f)) {
        result.candidates = *mmc1;
        result.restored = restoreMmc1(p, f.start);
    } else if (auto mmc3 = probeMmc3(p, f)) {
        result.candidates = *mmc3;
        result.restored = restoreMmc3(p, f.start);
    } else if (const RegisterMap* registers = nullptr; auto maps = probeRegisterMaps(p, f, registers)) {
        result.candidates = *maps;
        result.restored = restoreRegisterMap(p, *registers, f.start, f.chrRam);
    } else {
        // Nothing the probe knows answered: NROM, or a board whose registers
        // it does not reach.
        result.candidates.push_back(
            candidate(0, "NROM", fixedPrgSize(f.start), 8 * KiB, f.chrRam, ProbeConfidence::Low));
        View now;
        result.restored = p.read(now) && now == f.start;
    }
    if (bus.failed())
        result.deviceFailed = true;
    return result;
}
