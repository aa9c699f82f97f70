// Faults the simulated device injects on purpose. Each switch says which
// operations fail: all of them, listed ordinals, or a percentage drawn from
// --fault-seed, so that a fault seen once can be replayed exactly.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sim {

class FaultWhen {
public:
    // "all", a list of 1-based ordinals and ranges ("3,5,10-12"), or a
    // percentage ("2.5%"). False with a reason in `error` when unreadable.
    static bool parse(const std::string& text, FaultWhen& out, std::string& error);

    // Whether operation number `ordinal` (from 1) is hit. `salt` keeps the
    // random draws of different switches apart.
    bool hits(uint64_t ordinal, uint64_t seed, uint64_t salt) const;

private:
    enum class Kind { Never, Always, Listed, Random };
    Kind kind_ = Kind::Never;
    std::vector<std::pair<uint64_t, uint64_t>> ranges_;
    double percent_ = 0;
};

struct FaultSwitches {
    FaultWhen fail_writes;  // CMD.CMD batches, counted as they are opened
    FaultWhen short_reads;  // reads of K-DRIVER.DMP and DUMP.ROM deliver half
    FaultWhen empty_reads;  // ... or nothing
    // After this many device operations (reads of the two reply files and
    // CMD.CMD batches) every file operation fails with EIO.
    std::optional<uint64_t> vanish_after;
    uint64_t seed = 1;
};

// The mixing function of the random draws (splitmix64's finaliser): a fault
// that also picks what it does (which bit a marginal contact flips) draws
// from it too, so the same seed gives the same faults.
uint64_t mix(uint64_t z);

// Bus addresses (0x0000-0xFFFF, as DUMP.ROM offsets) whose reads are unstable.
using AddressRanges = std::vector<std::pair<uint32_t, uint32_t>>;

// Parses "0x8000-0x80FF,0xC123" (hex with 0x, or decimal) into ranges.
bool parse_address_ranges(const std::string& text, AddressRanges& out, std::string& error);

// Flash cells that never take a programmed byte, by chip: "prg:0x1234,chr:16".
struct StuckFlashBytes {
    std::vector<uint32_t> prg;
    std::vector<uint32_t> chr;
};
bool parse_stuck_flash_bytes(const std::string& text, StuckFlashBytes& out, std::string& error);

// Parses "3,7,12" into block numbers 0-47 (the firmware flash's blocks).
bool parse_block_list(const std::string& text, std::vector<int>& out, std::string& error);

}  // namespace sim
