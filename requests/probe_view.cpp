#include "probe_view.h"

#include "catalog/crc32.h"

#include <algorithm>

namespace probe {

Change changed(const View& a, const View& b)
{
    Change c;
    for (unsigned i = 0; i < 4; ++i)
        if (a.prg[i] != b.prg[i])
            c.prg |= 1u << i;
    for (unsigned i = 0; i < 8; ++i)
        if (a.chr[i] != b.chr[i])
            c.chr |= 1u << i;
    c.low = a.low != b.low;
    return c;
}

bool Prober::read(View& v)
{
    std::array<uint8_t, 0x2000> chr{};
    // $6000-$FFFF in one read.
    std::array<uint8_t, 0xA000> cpu{};
    if (!bus_.readCpu(0x6000, cpu.data(), cpu.size()) || !bus_.readPpu(0, chr.data(), chr.size()))
        return false;
    std::copy(cpu.begin() + 0x2000, cpu.end(), v.cpu.begin());
    const uint8_t* low = cpu.data();
    for (size_t i = 0; i < 4; ++i)
        v.prg[i] = crc32(v.cpu.data() + i * 0x2000, 0x2000);
    for (size_t i = 0; i < 8; ++i) {
        v.chr[i] = crc32(chr.data() + i * 0x400, 0x400);
        bool off = true;
        for (size_t b = 0; b < 0x400 && off; ++b)
            off = chr[i * 0x400 + b] == static_cast<uint8_t>(b);
        v.chrOff[i] = off;
    }
    v.low = crc32(low, 0x2000);
    return true;
}

std::optional<uint16_t> Prober::conflictFree(const View& v, uint16_t from, uint16_t to, uint8_t value,
                                             int parity)
{
    for (uint32_t a = to + 1u; a-- > from;) {
        if (parity >= 0 && static_cast<int>(a & 1) != parity)
            continue;
        if ((v.at(static_cast<uint16_t>(a)) & value) == value)
            return static_cast<uint16_t>(a);
    }
    return std::nullopt;
}

bool Prober::writeAndRead(View& v, uint16_t from, uint16_t to, uint8_t value, int parity)
{
    const auto at = conflictFree(v, from, to, value, parity);
    if (!at)
        return false;
    return bus_.writeCpu(*at, value) && read(v);
}

bool Prober::serialWrite(uint16_t address, uint8_t value)
{
    for (int bit = 0; bit < 5; ++bit)
        if (!bus_.writeCpu(address, static_cast<uint8_t>((value >> bit) & 1)))
            return false;
    return true;
}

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

ProbeCandidate candidate(int mapper, const char* board, uint32_t prg, uint32_t chr, bool chrRam,
                         ProbeConfidence confidence, int submapper)
{
    ProbeCandidate c;
    c.mapper = mapper;
    c.submapper = submapper;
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

}  // namespace probe
