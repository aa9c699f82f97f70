#include "probe_register_maps.h"

#include <algorithm>
#include <map>
#include <utility>

namespace probe {

using C = ProbeConfidence;

struct RegisterWrite {
    uint16_t address;
    uint8_t value;
};

// Some bits of a bank number: `bits` of them, from the lowest not yet
// placed, go to `address` shifted left by `shift`. Most chips take a bank
// number at one address; the VRC2/VRC4 and the SS88006 take it in nibbles.
struct BankPart {
    uint16_t address;
    int bits;
    int shift = 0;
    // Chips with an index port: the register number written there first
    // (Sachen's $4100).
    uint16_t indexPort = 0;
    uint8_t index = 0;
};

struct BankRegister {
    std::vector<RegisterWrite> setup;  // written before every bank number
    std::vector<BankPart> parts;
    unsigned slots = 0;                // the slots it switches
    uint32_t bank = 0;                 // the size of one bank
    uint8_t always = 0;                // set in every value written (the MMC5's ROM select)
    int firstBit = 0;                  // the lowest bank bit that switches anything
};

// Another register that, loaded with 1 instead of 0, switches exactly these
// slots (after its own setup).
struct SlotCheck {
    std::vector<RegisterWrite> zero;
    std::vector<RegisterWrite> one;
    unsigned prg = 0;
    unsigned chr = 0;
};

// Writes after which the nametable layout differs from the one after
// `zero`: a mirroring register.
struct LayoutCheck {
    std::vector<RegisterWrite> zero;
    std::vector<RegisterWrite> one;
};

struct Alike {
    int mapper;
    const char* board;
};

struct RegisterMap {
    int mapper;
    const char* board;
    BankRegister prg = {};
    BankRegister chr = {};
    std::vector<SlotCheck> prgChecks = {};
    std::vector<SlotCheck> chrChecks = {};  // with CHR ROM only
    std::vector<LayoutCheck> layoutChecks = {};
    // Writes after which the pattern table at $0000 is RAM (the Namco 163's
    // nametable pages), with CHR ROM only.
    std::vector<RegisterWrite> ramCheck = {};
    std::vector<Alike> alike = {};      // boards these writes do not tell apart
    std::vector<RegisterWrite> finish = {};  // written after the board is put back (power-on modes)
    int submapper = -1;
};

namespace {

BankRegister bank(std::vector<RegisterWrite> setup, std::vector<BankPart> parts, unsigned slots, uint32_t size,
                  uint8_t always = 0, int firstBit = 0)
{
    return {std::move(setup), std::move(parts), slots, size, always, firstBit};
}

BankRegister at(uint16_t address, int bits, unsigned slots, uint32_t size)
{
    return bank({}, {{address, bits}}, slots, size);
}

SlotCheck prgCheck(uint16_t address, unsigned slots)
{
    return {{{address, 0}}, {{address, 1}}, slots, 0};
}

SlotCheck chrCheck(uint16_t address, unsigned slots, uint8_t one = 1)
{
    return {{{address, 0}}, {{address, one}}, 0, slots};
}

// VRC2/VRC4: each wiring puts the chip's two register lines on its own CPU
// address lines, so the high nibble of CHR bank 0 and the low nibble of CHR
// bank 1 sit where that wiring puts them.
RegisterMap vrc(int mapper, const char* board, uint16_t highNibble, uint16_t secondBank, bool halved = false)
{
    RegisterMap m{mapper, board, at(0x8000, 8, 0x1, 8 * KiB),
                  bank({}, {{0xB000, 4}, {highNibble, 5}}, 0x01, KiB, 0, halved ? 1 : 0),
                  {prgCheck(0xA000, 0x2)}, {chrCheck(secondBank, 0x02, halved ? 2 : 1)}, {}, {}, {}, {}};
    return m;
}

// In the order they are tried; where several fit, the one that passed the
// most checks comes first. The 8 KiB bank at $8000 is swept over eight bits
// on every chip, whatever its width: a chip ignores the bits it lacks, the
// sweep stops at the first bit that switches nothing, and one sweep serves
// them all.
const std::vector<RegisterMap>& registerMaps()
{
    static const std::vector<RegisterMap> maps = {
        {69, "Sunsoft FME-7", bank({{0x8000, 0x09}}, {{0xA000, 6}}, 0x1, 8 * KiB),
         bank({{0x8000, 0x00}}, {{0xA000, 8}}, 0x01, KiB),
         {{{{0x8000, 0x0A}, {0xA000, 0}}, {{0x8000, 0x0A}, {0xA000, 1}}, 0x2, 0}},
         {{{{0x8000, 0x01}, {0xA000, 0}}, {{0x8000, 0x01}, {0xA000, 1}}, 0, 0x02}}},
        // The Namco 163 shows its nametable RAM for CHR banks $E0-$FF; the
        // 175 and 340 show ROM.
        {19, "Namco 163", at(0xE000, 6, 0x1, 8 * KiB), at(0x8000, 8, 0x01, KiB), {prgCheck(0xE800, 0x2)},
         {chrCheck(0x8800, 0x02)}, {}, {{0x8000, 0xE0}}},
        {210, "Namco 175/340", at(0xE000, 6, 0x1, 8 * KiB), at(0x8000, 8, 0x01, KiB), {prgCheck(0xE800, 0x2)},
         {chrCheck(0x8800, 0x02)}},
        {16, "Bandai LZ93D50", at(0x8008, 4, 0x3, 16 * KiB), at(0x8000, 8, 0x01, KiB), {}, {chrCheck(0x8001, 0x02)},
         {{{{0x8009, 0}}, {{0x8009, 1}}}}, {}, {{159, "Bandai LZ93D50 (24C01)"}, {153, "Bandai LZ93D50 with WRAM"}, {157, "Bandai Datach"}}},
        {10, "FxROM (MMC4)", at(0xA000, 4, 0x3, 16 * KiB), at(0xC000, 5, 0x0F, 4 * KiB), {}, {chrCheck(0xE000, 0xF0)}},
        {9, "PxROM (MMC2)", at(0xA000, 4, 0x1, 8 * KiB), at(0xC000, 5, 0x0F, 4 * KiB), {}, {chrCheck(0xE000, 0xF0)}},
        // VRC6: CHR 1 sits at $D001, or at $D002 where A0 and A1 are swapped.
        {24, "VRC6", at(0x8000, 4, 0x3, 16 * KiB), at(0xD001, 8, 0x02, KiB), {prgCheck(0xC000, 0x4)},
         {chrCheck(0xD002, 0x04)}},
        {26, "VRC6 (A0/A1 swapped)", at(0x8000, 4, 0x3, 16 * KiB), at(0xD002, 8, 0x02, KiB),
         {prgCheck(0xC000, 0x4)}, {chrCheck(0xD001, 0x04)}},
        vrc(23, "VRC2b/VRC4f", 0xB001, 0xB002),
        vrc(23, "VRC4e", 0xB004, 0xB008),
        vrc(25, "VRC2c/VRC4b", 0xB002, 0xB001),
        vrc(25, "VRC4d", 0xB008, 0xB004),
        vrc(21, "VRC4a", 0xB002, 0xB004),
        vrc(21, "VRC4c", 0xB040, 0xB080),
        vrc(22, "VRC2a", 0xB002, 0xB001, true),
        // The G101 takes its PRG mode in bit 1 of $9000, the H3001 in bit 7;
        // either puts the $8000 register's bank at $C000.
        {32, "Irem G101", at(0x8000, 8, 0x1, 8 * KiB), at(0xB000, 8, 0x01, KiB),
         {prgCheck(0xA000, 0x2), {{{0x9000, 0x00}}, {{0x9000, 0x02}}, 0x5, 0}}, {chrCheck(0xB001, 0x02)}},
        {65, "Irem H3001", at(0x8000, 8, 0x1, 8 * KiB), at(0xB000, 8, 0x01, KiB),
         {prgCheck(0xA000, 0x2), {{{0x9000, 0x00}}, {{0x9000, 0x80}}, 0x5, 0}}, {chrCheck(0xB001, 0x02)}},
        {75, "VRC1", at(0x8000, 8, 0x1, 8 * KiB), bank({}, {{0xE000, 4}, {0x9000, 1, 1}}, 0x0F, 4 * KiB),
         {prgCheck(0xA000, 0x2), prgCheck(0xC000, 0x4)}, {chrCheck(0xF000, 0xF0)}},
        {85, "VRC7a", at(0x8000, 8, 0x1, 8 * KiB), at(0xA000, 8, 0x01, KiB),
         {prgCheck(0x8010, 0x2), prgCheck(0x9000, 0x4)}, {chrCheck(0xA010, 0x02)}},
        {85, "VRC7b", at(0x8000, 8, 0x1, 8 * KiB), at(0xA000, 8, 0x01, KiB),
         {prgCheck(0x8008, 0x2), prgCheck(0x9000, 0x4)}, {chrCheck(0xA008, 0x02)}},
        {18, "Jaleco SS88006", bank({}, {{0x8000, 4}, {0x8001, 4}}, 0x1, 8 * KiB),
         bank({}, {{0xA000, 4}, {0xA001, 4}}, 0x01, KiB),
         {{{{0x8002, 0}, {0x8003, 0}}, {{0x8002, 1}, {0x8003, 0}}, 0x2, 0}, prgCheck(0x9000, 0x4)},
         {{{{0xA002, 0}, {0xA003, 0}}, {{0xA002, 1}, {0xA003, 0}}, 0, 0x02}}},
        // TC0190FMC: mirroring in bit 6 of $8000; with the PAL (mapper 48)
        // in bit 6 of $E000.
        {48, "Taito TC0190FMC with PAL", at(0x8000, 8, 0x1, 8 * KiB), at(0x8002, 8, 0x03, 2 * KiB),
         {prgCheck(0x8001, 0x2)}, {chrCheck(0xA000, 0x10)}, {{{{0xE000, 0x00}}, {{0xE000, 0x40}}}}},
        {33, "Taito TC0190FMC", at(0x8000, 8, 0x1, 8 * KiB), at(0x8002, 8, 0x03, 2 * KiB),
         {prgCheck(0x8001, 0x2)}, {chrCheck(0xA000, 0x10)}, {{{{0x8000, 0x00}}, {{0x8000, 0x40}}}}},
        {112, "NTDEC ASDER", bank({{0x8000, 0}}, {{0xA000, 8}}, 0x1, 8 * KiB),
         bank({{0x8000, 2}}, {{0xA000, 8}}, 0x03, 2 * KiB, 0, 1),
         {{{{0x8000, 1}, {0xA000, 0}}, {{0x8000, 1}, {0xA000, 1}}, 0x2, 0}},
         {{{{0x8000, 4}, {0xA000, 0}}, {{0x8000, 4}, {0xA000, 1}}, 0, 0x10}}},
        {68, "Sunsoft-4", at(0xF000, 4, 0x3, 16 * KiB), at(0x8000, 8, 0x03, 2 * KiB), {}, {chrCheck(0x9000, 0x0C)}},
        {156, "Daou DIS23C01", at(0xC010, 8, 0x3, 16 * KiB), bank({}, {{0xC000, 8}, {0xC004, 8}}, 0x01, KiB), {},
         {chrCheck(0xC001, 0x02)}},
        {83, "Cony", at(0x8000, 8, 0x3, 16 * KiB), at(0x8310, 8, 0x01, KiB), {}, {chrCheck(0x8311, 0x02)}, {}, {},
         {}, {}, 0},
        {83, "Cony (2 KiB CHR)", at(0x8000, 8, 0x3, 16 * KiB), at(0x8310, 8, 0x03, 2 * KiB), {},
         {chrCheck(0x8311, 0x0C)}, {}, {}, {}, {}, 1},
        {142, "Kaiser KS7032", bank({{0xE000, 1}}, {{0xF000, 4}}, 0x1, 8 * KiB), {},
         {{{{0xE000, 2}, {0xF000, 0}}, {{0xE000, 2}, {0xF000, 1}}, 0x2, 0}}},
        // J.Y. ASIC: 8 KiB PRG and 1 KiB CHR modes first; the outer bank
        // register holds the high bank bits.
        {90, "J.Y. Company ASIC", bank({{0xD000, 0x1A}}, {{0x8000, 6}, {0xD003, 2, 1}}, 0x1, 8 * KiB),
         bank({{0xD000, 0x1A}}, {{0x9000, 8}, {0xD003, 1}, {0xD003, 2, 3}}, 0x01, KiB),
         {{{{0xD000, 0x1A}, {0x8001, 0}}, {{0xD000, 0x1A}, {0x8001, 1}}, 0x2, 0}},
         {{{{0xD000, 0x1A}, {0x9001, 0}}, {{0xD000, 0x1A}, {0x9001, 1}}, 0, 0x02}}, {}, {},
         {{209, "J.Y. Company ASIC"}, {211, "J.Y. Company ASIC"}, {35, "J.Y. Company ASIC with WRAM"}},
         {{0xD003, 0}, {0xD000, 0}}},
        {168, "RacerMate", bank({}, {{0x8000, 2, 6}}, 0x3, 16 * KiB), {}},
        // Registers below $8000: tried only with --allow-low-writes, as the
        // probe bus refuses them otherwise (and $6000-$7FFF where save RAM
        // answers).
        {5, "ExROM (MMC5)", bank({{0x5100, 0x03}}, {{0x5114, 7}}, 0x1, 8 * KiB, 0x80),
         bank({{0x5101, 0x03}}, {{0x5120, 8}}, 0x01, KiB), {}},
        {16, "Bandai FCG", at(0x6008, 4, 0x3, 16 * KiB), at(0x6000, 8, 0x01, KiB), {}, {chrCheck(0x6001, 0x02)},
         {{{{0x6009, 0}}, {{0x6009, 1}}}}, {}, {{159, "Bandai FCG"}}},
        {79, "NINA-03/06", bank({}, {{0x4100, 1, 3}}, 0xF, 32 * KiB), bank({}, {{0x4100, 3}}, 0xFF, 8 * KiB)},
        // The mapper 113 multicart: three PRG bits, a fourth CHR bit in bit
        // 6, and the mirroring in bit 7.
        {113, "NINA-06 multicart", bank({}, {{0x4100, 3, 3}}, 0xF, 32 * KiB),
         bank({}, {{0x4100, 3}, {0x4100, 1, 6}}, 0xFF, 8 * KiB), {}, {}, {{{{0x4100, 0x00}}, {{0x4100, 0x80}}}}},
        {240, "C&E 240", bank({}, {{0x4800, 4, 4}}, 0xF, 32 * KiB), bank({}, {{0x4800, 4}}, 0xFF, 8 * KiB)},
        {240, "C&E 240 ($4100)", bank({}, {{0x4100, 4, 4}}, 0xF, 32 * KiB), bank({}, {{0x4100, 4}}, 0xFF, 8 * KiB)},
        // Sachen's 74x374 chip: an index at $4100, the register at $4101.
        {150, "Sachen SA-015", bank({}, {{0x4101, 2, 0, 0x4100, 5}}, 0xF, 32 * KiB),
         bank({}, {{0x4101, 2, 0, 0x4100, 6}, {0x4101, 1, 0, 0x4100, 4}}, 0xFF, 8 * KiB)},
        {243, "Sachen SA-020A", bank({}, {{0x4101, 2, 0, 0x4100, 5}}, 0xF, 32 * KiB),
         bank({}, {{0x4101, 1, 0, 0x4100, 2}, {0x4101, 1, 0, 0x4100, 4}, {0x4101, 2, 0, 0x4100, 6}}, 0xFF,
              8 * KiB)},
        // Jaleco JF-13 keeps a CHR bit in bit 6 and none in bit 2; JF-11 the
        // other way round.
        {86, "Jaleco JF-13", bank({}, {{0x6000, 2, 4}}, 0xF, 32 * KiB),
         bank({}, {{0x6000, 2}, {0x6000, 1, 6}}, 0xFF, 8 * KiB), {}, {{{{0x6000, 0}}, {{0x6000, 0x04}}, 0, 0}}},
        {140, "Jaleco JF-11", bank({}, {{0x6000, 2, 4}}, 0xF, 32 * KiB), bank({}, {{0x6000, 4}}, 0xFF, 8 * KiB), {},
         {{{{0x6000, 0}}, {{0x6000, 0x40}}, 0, 0}}},
        {87, "Jaleco/Konami 74x139", {}, bank({}, {{0x6000, 1, 1}, {0x6000, 1, 0}}, 0xFF, 8 * KiB)},
        {184, "Sunsoft-1", {}, bank({}, {{0x6000, 3}}, 0x0F, 4 * KiB), {}, {chrCheck(0x6000, 0xF0, 0x10)}},
        {319, "HP-898F", bank({}, {{0x6004, 2, 3}}, 0xF, 32 * KiB), bank({}, {{0x6000, 4, 4}}, 0xFF, 8 * KiB)},
        {193, "NTDEC TC-112", at(0x6003, 4, 0x1, 8 * KiB), bank({}, {{0x6000, 6, 2}}, 0x0F, 4 * KiB), {},
         {chrCheck(0x6001, 0x30, 0x02)}},
    };
    return maps;
}

bool writeAll(ProbeBus& bus, const std::vector<RegisterWrite>& writes)
{
    for (const RegisterWrite& w : writes)
        if (!bus.writeCpu(w.address, w.value))
            return false;
    return true;
}

// The writes that load `number` into the register: the setup, then each
// part's bits (parts at one address are written together).
std::vector<RegisterWrite> bankWrites(const BankRegister& r, uint32_t number)
{
    std::vector<RegisterWrite> out = r.setup;
    std::vector<std::pair<uint16_t, uint8_t>> values;
    int placed = 0;
    for (const BankPart& part : r.parts) {
        const uint32_t bits = (number >> placed) & ((1u << part.bits) - 1);
        placed += part.bits;
        if (part.indexPort) {
            out.push_back({part.indexPort, part.index});
            out.push_back({part.address, static_cast<uint8_t>(bits << part.shift)});
            continue;
        }
        auto it = std::find_if(values.begin(), values.end(), [&](const auto& v) { return v.first == part.address; });
        if (it == values.end())
            values.push_back({part.address, 0});
        it = std::find_if(values.begin(), values.end(), [&](const auto& v) { return v.first == part.address; });
        it->second = static_cast<uint8_t>(it->second | bits << part.shift);
    }
    for (size_t i = 0; i < values.size(); ++i)
        out.push_back({values[i].first, static_cast<uint8_t>(values[i].second | (i == 0 ? r.always : 0))});
    return out;
}

int bitCount(const BankRegister& r)
{
    int n = 0;
    for (const BankPart& part : r.parts)
        n += part.bits;
    return n;
}

// The bank bits written one at a time: how many, from `firstBit`, switch
// exactly the register's slots, each to a bank not seen before. Nothing
// when a bit switches other slots, a bit below `firstBit` switches
// anything, or a bit shows a bank an earlier bit showed (the address is
// another register's alias).
std::optional<int> bankBits(Prober& p, const BankRegister& r, bool chr)
{
    View base;
    if (!writeAll(p.bus_, bankWrites(r, 0)) || !p.read(base))
        return std::nullopt;
    std::vector<bool> switched;
    std::vector<View> seen;
    for (int bit = 0; bit < bitCount(r); ++bit) {
        View v;
        if (!writeAll(p.bus_, bankWrites(r, 1u << bit)) || !p.read(v))
            return std::nullopt;
        const Change c = changed(base, v);
        const unsigned mine = chr ? c.chr : c.prg;
        const unsigned other = chr ? c.prg : c.chr;
        // $6000-$7FFF is not looked at: some chips show their registers
        // there when read.
        if ((mine != 0 && mine != r.slots) || other != 0)
            return std::nullopt;
        if (mine && std::any_of(seen.begin(), seen.end(), [&](const View& s) { return s == v; }))
            return std::nullopt;
        if (bit < r.firstBit && mine)
            return std::nullopt;
        switched.push_back(bit >= r.firstBit && mine == r.slots);
        if (mine)
            seen.push_back(v);
        // The first bit that switches nothing past `firstBit` is the end of
        // the ROM: the bits above it wrap around as well.
        if (bit >= r.firstBit && !mine)
            break;
    }
    writeAll(p.bus_, bankWrites(r, 0));
    if (static_cast<int>(switched.size()) <= r.firstBit || !switched[static_cast<size_t>(r.firstBit)])
        return std::nullopt;
    return contiguousBits(switched);
}

bool slotCheck(Prober& p, const SlotCheck& c)
{
    View zero;
    View one;
    if (!writeAll(p.bus_, c.zero) || !p.read(zero) || !writeAll(p.bus_, c.one) || !p.read(one))
        return false;
    writeAll(p.bus_, c.zero);
    const Change d = changed(zero, one);
    return d.prg == c.prg && d.chr == c.chr;
}

bool layoutCheck(Prober& p, const LayoutCheck& c)
{
    if (!writeAll(p.bus_, c.zero))
        return false;
    const Layout zero = nametableLayout(p.bus_);
    if (!writeAll(p.bus_, c.one))
        return false;
    const Layout one = nametableLayout(p.bus_);
    writeAll(p.bus_, c.zero);
    return zero != Layout::Unknown && one != Layout::Unknown && zero != one;
}

bool ramCheck(Prober& p, const std::vector<RegisterWrite>& writes, const BankRegister& chr)
{
    if (!writeAll(p.bus_, writes))
        return false;
    bool failed = false;
    const bool ram = chrIsRam(p.bus_, failed);
    writeAll(p.bus_, bankWrites(chr, 0));
    return ram && !failed;
}

// Many boards share a register (the 8 KiB bank at $8000, the one at
// $A000): each is swept once per probe.
struct SweepCache {
    std::map<std::vector<uint32_t>, std::optional<int>> bits;
    std::map<std::vector<uint32_t>, bool> checks;
};

std::vector<uint32_t> key(const BankRegister& r, bool chr)
{
    std::vector<uint32_t> k{chr, r.slots, r.bank, r.always, static_cast<uint32_t>(r.firstBit)};
    for (const RegisterWrite& w : r.setup)
        k.push_back(0x10000u | w.address << 8 | w.value);
    for (const BankPart& part : r.parts)
        k.push_back(static_cast<uint32_t>(part.address) << 16 | static_cast<uint32_t>(part.bits) << 8 |
                    static_cast<uint32_t>(part.shift) | static_cast<uint32_t>(part.index) << 4 |
                    (part.indexPort ? 0x8000u : 0));
    return k;
}

std::vector<uint32_t> key(const SlotCheck& c)
{
    std::vector<uint32_t> k{c.prg, c.chr};
    for (const RegisterWrite& w : c.zero)
        k.push_back(0x10000u | w.address << 8 | w.value);
    for (const RegisterWrite& w : c.one)
        k.push_back(0x20000u | w.address << 8 | w.value);
    return k;
}

std::optional<int> cachedBankBits(Prober& p, SweepCache& cache, const BankRegister& r, bool chr)
{
    const auto k = key(r, chr);
    if (const auto it = cache.bits.find(k); it != cache.bits.end())
        return it->second;
    return cache.bits[k] = bankBits(p, r, chr);
}

bool cachedSlotCheck(Prober& p, SweepCache& cache, const SlotCheck& c)
{
    const auto k = key(c);
    if (const auto it = cache.checks.find(k); it != cache.checks.end())
        return it->second;
    return cache.checks[k] = slotCheck(p, c);
}

struct RegisterFit {
    bool prg = false;
    bool chr = false;
    bool checks = false;  // every check passed
    int checksPassed = 0;
    uint32_t prgSize = 0;
    uint32_t chrSize = 0;
};

RegisterFit fitRegisterMap(Prober& p, SweepCache& cache, const Findings& f, const RegisterMap& m)
{
    RegisterFit fit;
    // A board without PRG banks is known by its CHR register alone, with
    // CHR ROM.
    const bool fixedPrg = m.prg.parts.empty();
    if (fixedPrg && f.chrRam)
        return fit;
    const auto prg = fixedPrg ? std::optional<int>(0) : cachedBankBits(p, cache, m.prg, false);
    if (!prg)
        return fit;
    fit.prgSize = fixedPrg ? fixedPrgSize(f.start) : std::max(m.prg.bank << *prg, 16 * KiB);
    fit.chrSize = 8 * KiB;
    bool all = true;
    for (const SlotCheck& c : m.prgChecks) {
        const bool ok = cachedSlotCheck(p, cache, c);
        all = all && ok;
        fit.checksPassed += ok;
    }
    for (const LayoutCheck& c : m.layoutChecks) {
        const bool ok = layoutCheck(p, c);
        all = all && ok;
        fit.checksPassed += ok;
    }
    if (f.chrRam || m.chr.parts.empty()) {
        fit.prg = true;
        fit.chr = f.chrRam;
        fit.checks = all;
        return fit;
    }
    const auto chr = cachedBankBits(p, cache, m.chr, true);
    if (chr) {
        fit.chr = true;
        fit.chrSize = std::max(m.chr.bank << *chr, 8 * KiB);
    }
    fit.prg = !fixedPrg || fit.chr;
    for (const SlotCheck& c : m.chrChecks) {
        const bool ok = cachedSlotCheck(p, cache, c);
        all = all && ok;
        fit.checksPassed += ok;
    }
    if (!m.ramCheck.empty()) {
        const bool ok = ramCheck(p, m.ramCheck, m.chr);
        all = all && ok;
        fit.checksPassed += ok;
    }
    fit.checks = all;
    return fit;
}

}  // namespace

std::optional<std::vector<ProbeCandidate>> probeRegisterMaps(Prober& p, const Findings& f,
                                                             const RegisterMap*& first)
{
    struct Fit {
        const RegisterMap* map;
        RegisterFit fit;
        int rank;  // 0 best
    };
    std::vector<Fit> fits;
    SweepCache cache;
    for (const RegisterMap& m : registerMaps()) {
        const RegisterFit fit = fitRegisterMap(p, cache, f, m);
        if (!fit.prg)
            continue;
        // Both registers and every check: the board; both registers: a
        // look-alike; the PRG register alone: a guess.
        const int rank = fit.chr && fit.checks ? 0 : fit.chr ? 1 : 2;
        fits.push_back({&m, fit, rank});
    }
    if (fits.empty())
        return std::nullopt;
    std::stable_sort(fits.begin(), fits.end(), [](const Fit& a, const Fit& b) {
        if (a.rank != b.rank)
            return a.rank < b.rank;
        return a.fit.checksPassed > b.fit.checksPassed;
    });
    std::vector<ProbeCandidate> out;
    for (const Fit& x : fits) {
        const RegisterMap& m = *x.map;
        out.push_back(candidate(m.mapper, m.board, x.fit.prgSize, x.fit.chrSize, f.chrRam, C::Low, m.submapper));
        if (x.rank == 0)
            for (const Alike& a : m.alike)
                out.push_back(candidate(a.mapper, a.board, x.fit.prgSize, x.fit.chrSize, f.chrRam, C::Low));
    }
    // The J.Y. ASIC with WRAM is mapper 35.
    if (out.front().mapper == 90 && f.saveRam) {
        auto wram = std::find_if(out.begin(), out.end(), [](const ProbeCandidate& c) { return c.mapper == 35; });
        if (wram != out.end())
            std::rotate(out.begin(), wram, wram + 1);
    }
    first = fits.front().map;
    // A board answering both registers and every check is a fair guess;
    // the others are named with less weight.
    out.front().confidence = fits.front().rank == 0 ? C::Medium : C::Low;
    return out;
}

namespace {

// Writes each bank number into the register until its slots show what they
// showed before the probe.
bool restoreRegister(Prober& p, View& v, const BankRegister& r, bool chr, const View& start)
{
    auto shown = [&](const View& view) {
        for (unsigned i = 0; i < (chr ? 8u : 4u); ++i)
            if ((r.slots >> i & 1) && (chr ? view.chr[i] != start.chr[i] : view.prg[i] != start.prg[i]))
                return false;
        return true;
    };
    const int bits = std::min(bitCount(r), 8);
    for (uint32_t number = 0; number < (1u << bits) && !shown(v); ++number) {
        const std::vector<RegisterWrite> writes = bankWrites(r, number);
        if (std::any_of(writes.begin(), writes.end(),
                        [](const RegisterWrite& w) { return !ProbeBus::valueAllowed(w.value); }))
            continue;
        if (!writeAll(p.bus_, writes) || !p.read(v))
            return false;
    }
    return shown(v);
}

}  // namespace

bool restoreRegisterMap(Prober& p, const RegisterMap& m, const View& start, bool chrRam)
{
    View v;
    if (!p.read(v))
        return false;
    if (!m.prg.parts.empty())
        restoreRegister(p, v, m.prg, false, start);
    if (!chrRam && !m.chr.parts.empty())
        restoreRegister(p, v, m.chr, true, start);
    if (!m.finish.empty() && (!writeAll(p.bus_, m.finish) || !p.read(v)))
        return false;
    return v == start;
}

}  // namespace probe
