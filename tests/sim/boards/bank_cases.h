// Table rows for the many discrete and multicart boards whose registers are
// told apart only by the banks they show: a fresh board, some writes, then
// the PRG windows (and for BankCase the first CHR bank) as expected.
#pragma once

#include <string>
#include <vector>

#include "board_probe.h"

namespace sim::test {

struct PrgCase {
    const char* what;
    std::vector<Write> writes;
    std::vector<long> prg;  // 8 KiB banks at $8000, $A000, $C000, $E000
};

struct BankCase {
    const char* what;
    std::vector<Write> writes;
    std::vector<long> prg;  // 8 KiB banks at $8000, $A000, $C000, $E000
    long chr;               // 1 KiB bank at PPU $0000; -1 for CHR RAM
};

inline void expect_prg(const SyntheticCartSpec& spec, const PrgCase& c, const std::string& board = "")
{
    SCOPED_TRACE(c.what);
    auto b = synthetic_board(spec, board);
    apply(*b, c.writes);
    EXPECT_EQ(windows(*b).prg, c.prg);
}

inline void expect_banks(const SyntheticCartSpec& spec, const BankCase& c)
{
    SCOPED_TRACE(c.what);
    auto b = synthetic_board(spec);
    apply(*b, c.writes);
    const Windows w = windows(*b);
    EXPECT_EQ(w.prg, c.prg);
    EXPECT_EQ(w.chr[0], c.chr);
}

inline void expect_banks(const SyntheticCartSpec& spec, const std::vector<BankCase>& cases)
{
    for (const auto& c : cases)
        expect_banks(spec, c);
}

}  // namespace sim::test
