// What the board probe sees of a cartridge and the small tools every part of
// it shares: a view of the CPU and PPU buses with a checksum per bank slot,
// the slots two views differ in, bus-conflict-free latch writes, the CHR RAM
// and nametable tests, and the candidate record.
#pragma once

#include "board_probe.h"
#include "probe_bus.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace probe {

constexpr uint32_t KiB = 1024;

// The CPU bus from $8000 and the PPU pattern tables, with a checksum of each
// 8 KiB PRG slot and each 1 KiB CHR slot, and one of $6000-$7FFF (where a
// few boards switch a PRG ROM bank), so that two views tell which slots a
// write switched.
struct View {
    std::array<uint8_t, 0x8000> cpu{};
    std::array<uint32_t, 4> prg{};
    std::array<uint32_t, 8> chr{};
    uint32_t low = 0;
    // Every byte of every CHR slot is the low byte of its PPU address: the
    // open bus of a CHR ROM that is switched off.
    std::array<bool, 8> chrOff{};

    uint8_t at(uint16_t address) const { return cpu[address - 0x8000u]; }
    bool operator==(const View& o) const { return prg == o.prg && chr == o.chr && low == o.low; }
};

// Which slots differ between two views: bit i for PRG slot i, and for CHR
// slot i; `low` for $6000-$7FFF.
struct Change {
    unsigned prg = 0;
    unsigned chr = 0;
    bool low = false;
    bool operator==(const Change& o) const { return prg == o.prg && chr == o.chr && low == o.low; }
};

Change changed(const View& a, const View& b);

class Prober {
public:
    explicit Prober(ProbeBus& bus) : bus_(bus) {}

    bool read(View& v);

    // An address in [from, to] whose ROM byte keeps every bit of `value`, so
    // that a bus conflict cannot change it; the highest such address, with
    // the parity asked for (-1: any). Nothing when there is none.
    static std::optional<uint16_t> conflictFree(const View& v, uint16_t from, uint16_t to, uint8_t value,
                                                int parity = -1);

    // Writes `value` where the current view has no bus conflict for it,
    // within [from, to]; then reads the new view.
    bool writeAndRead(View& v, uint16_t from, uint16_t to, uint8_t value, int parity = -1);

    // The MMC1's serial port: five writes of bit 0 at `address` load the
    // register that the address selects. The first address of each
    // register's range is used, so that boards that decode more address
    // lines see the same writes every time.
    bool serialWrite(uint16_t address, uint8_t value);
    bool mmc1Reset() { return bus_.writeCpu(0x8000, 0x80); }

    ProbeBus& bus_;
};

// How many of the bits, counted from the lowest one that switched the
// slots, switched them one after the other: the number of bank bits the ROM
// answers to.
int contiguousBits(const std::vector<bool>& switched);
int lowestBit(const std::vector<bool>& switched);

enum class Layout { Unknown, SingleScreen, Horizontal, Vertical, Other };

struct Findings {
    View start;
    bool chrRam = false;
    bool saveRam = false;
    // $6000-$7FFF shows the last 8 KiB of the PRG ROM.
    bool lowShowsLastBank = false;
};

ProbeCandidate candidate(int mapper, const char* board, uint32_t prg, uint32_t chr, bool chrRam,
                         ProbeConfidence confidence, int submapper = -1);

// CHR RAM answers a write with a read-back; ROM does not. The old byte goes
// back at once.
bool chrIsRam(ProbeBus& bus, bool& failed);

// Save RAM or ROM at $6000 shows bytes of its own; an empty socket shows the
// open bus.
bool lowAreaAnswers(ProbeBus& bus, bool& failed);

// The nametable layout, from a byte written at $2000 and read at the three
// other tables; every byte written is put back.
Layout nametableLayout(ProbeBus& bus);

uint32_t fixedPrgSize(const View& v);

}  // namespace probe
