// The least command traffic a dump can cost on each board: the floor that
// every shipped script is held to (within 3 %) and that the dump benchmark
// prints beside what the scripts send.
//
// A dump reads the image once; what it sends besides is register writes, one
// 512-byte command sector each, in batches of at most ten (one cpu_write
// call, one file write). The floor of a board comes from its registers alone:
//
// - A register is counted with every write that sets it (select and data,
//   both nibbles, all five serial writes): the floor does not rely on what
//   the board holds from an earlier write, as a script cannot on the first
//   switch after power-on or another job.
// - A batch (one file write) is counted as four sectors, as the dump
//   benchmark projects them on a USB full-speed device (2 ms per file
//   operation, 512 us per sector). Each bank is reached through the set of
//   registers, ten writes at most, that costs the least per byte by that
//   count: usually every register of the cheapest class at once; fixed banks
//   for nothing. On a tie the set with fewer writes per byte wins, so MMC3
//   CHR goes through its two 2 KiB registers (four writes for 4 KiB) rather
//   than five registers (ten writes for 7 KiB).
// - Once-per-dump writes (a mode, an outer bank) share the first batch when
//   they fit; an outer bank costs its writes again each time it changes.
// - PRG and CHR are counted apart: cpu_dump does not know the CHR size, so
//   the floor never counts on carrying CHR writes in a PRG batch (a script
//   that does so anyway beats the floor).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mapper_test {

struct Traffic {
    int64_t sectors = 0;
    int64_t batches = 0;
};

// How one bus of a board is reached. bank == 0: nothing to switch.
struct BusFloor {
    int bank = 0;          // bytes one register setting reaches
    int writes = 0;        // writes of one setting
    int per_batch = 1;     // settings that share a batch and a read
    int fixed = 0;         // bytes visible without any write (fixed banks)
    int setup = 0;         // writes once per dump (mode registers)
    int outer = 0;         // bytes per outer bank, 0: none
    int outer_writes = 0;  // writes of each outer bank change after the first
    // The outer bank exists only on boards larger than `outer`, so its first
    // value is not among the setup writes and costs its writes too.
    bool outer_first = false;
    // The fixed banks are those of each outer bank (an MMC3 or an LZ93D50
    // inside a multicart's outer bank), not only the image's last.
    bool fixed_per_outer = false;
    // Batches the setup writes need of their own, apart from the settings':
    // a probe that must see the board answer one write before the next.
    int setup_batches = 0;
};

struct BoardFloor {
    int mapper;
    const char* why;  // what the board's registers allow, in a line
    BusFloor prg;
    BusFloor chr;
    std::vector<std::pair<int, int>> sizes_kib;  // PRG, CHR cases measured
    // For boards whose CHR is reached two ways by halves; null elsewhere.
    Traffic (*chr_by_halves)(int chr) = nullptr;
    // For boards whose PRG is reached one way up to a size and another way
    // past it; null elsewhere.
    Traffic (*prg_by_size)(int prg) = nullptr;
};

Traffic bus_floor(int size, const BusFloor& bus);
Traffic dump_floor(const BoardFloor& board, int prg, int chr);

const std::vector<BoardFloor>& board_floors();
const BoardFloor* board_floor(int mapper);

// Scripts at most this much above their floor pass (in hundredths).
constexpr int kFloorMarginPercent = 3;
bool within_floor(const Traffic& sent, const Traffic& floor);

// Mapper numbers of the scripts in mapper/ (KESTREL_MAPPER_DIR).
std::vector<int> shipped_mappers();

// Mounts a synthetic cartridge, dumps it once with the shipped script and
// returns the command sectors and batches the script sent (the job's own
// initialisation command left out). error is empty on success.
struct Measured {
    std::string error;
    Traffic sent;
};
Measured measure_dump(int mapper, int prg_kib, int chr_kib);

}  // namespace mapper_test
