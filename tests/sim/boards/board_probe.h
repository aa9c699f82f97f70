// Test helpers: build boards from synthetic cartridges and tell, by the
// block signatures, which bank a CPU or PPU window shows.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sim/board.h"
#include "sim/boards/cart_file.h"
#include "sim/boards/synthetic_cart.h"

namespace sim::test {

inline CartImage synthetic_image(const SyntheticCartSpec& spec)
{
    CartImage image;
    std::string error;
    EXPECT_TRUE(parse_cart(make_synthetic_cart(spec), "synthetic", image, error)) << error;
    return image;
}

// Boards built here may be given more PRG or CHR than they reach: the
// excess wraps where the board leaves address lines undriven, which is what
// some of the tests look at (board_reach_test.cpp checks the reach itself).
inline std::unique_ptr<Board> synthetic_board(const SyntheticCartSpec& spec, const std::string& name = "",
                                              const BoardOptions& options = {})
{
    std::string error;
    BoardOptions wiring = options;
    wiring.beyond_reach = true;
    auto board = make_board(synthetic_image(spec), name, wiring, error);
    EXPECT_NE(board, nullptr) << error;
    return board;
}

// The bank of `bank_size` bytes that the 8 bytes at `addr` come from, or -1
// when they are no block signature or sit at the wrong offset in the bank.
template <typename Read> long bank_at(Read read, uint16_t addr, bool chr, uint32_t bank_size)
{
    uint8_t bytes[8];
    for (uint16_t i = 0; i < 8; ++i)
        bytes[i] = read(static_cast<uint16_t>(addr + i));
    BlockSignature sig;
    if (!read_block_signature(bytes, sig) || sig.chr != chr)
        return -1;
    const uint32_t offset = sig.block * 256;
    if (offset % bank_size != addr % bank_size)
        return -1;
    return static_cast<long>(offset / bank_size);
}

// 8 KiB PRG bank seen at a CPU address.
inline long prg_bank(Board& board, uint16_t addr)
{
    return bank_at([&](uint16_t a) { return board.cpu_read(a); }, addr, false, 0x2000);
}

// 1 KiB CHR bank seen at a PPU address.
inline long chr_bank(Board& board, uint16_t addr)
{
    return bank_at([&](uint16_t a) { return board.ppu_read(a); }, addr, true, 0x400);
}

struct Write {
    uint16_t addr;
    uint8_t value;
};

inline void apply(Board& board, const std::vector<Write>& writes)
{
    for (const auto& w : writes)
        board.cpu_write(w.addr, w.value, false);
}

// What the CPU windows $8000/$A000/$C000/$E000 show as 8 KiB PRG banks and
// the PPU windows $0000/$0400/.../$1C00 as 1 KiB CHR banks.
struct Windows {
    std::vector<long> prg;
    std::vector<long> chr;
};

inline Windows windows(Board& board)
{
    Windows w;
    for (uint16_t a = 0x8000; a != 0; a = static_cast<uint16_t>(a + 0x2000))
        w.prg.push_back(prg_bank(board, a));
    for (uint16_t a = 0; a < 0x2000; a += 0x400)
        w.chr.push_back(chr_bank(board, a));
    return w;
}

}  // namespace sim::test
