// TXC 01-22000-400: the PRG bank goes through the chip's inner register
// (ask at $4102, copy it, inverted after $4101, or count at $4100) and only a write to $8000-$FFFF
// puts it on the PRG lines; CHR is a separate latch at $4200.
#include "board_probe.h"

namespace sim::test {
namespace {

struct Case {
    const char* what;
    std::vector<Write> writes;
    long prg_8k;
    int read_4100;  // the inner register on D4-D5 under open bus
};

TEST(TxcCommandos, PrgBankPassesThroughTheInnerRegister)
{
    const Case cases[] = {
        {"asked, not taken", {{0x4102, 0x20}}, 0, 0x41},
        {"copied, not yet on the lines", {{0x4102, 0x20}, {0x4100, 0}}, 0, 0x61},
        {"on the lines", {{0x4102, 0x20}, {0x4100, 0}, {0x8000, 0}}, 8, 0x61},
        {"the value written at $8000 does not matter",
         {{0x4102, 0x30}, {0x4100, 0}, {0xFFFF, 0x00}},
         12,
         0x71},
        {"counting",
         {{0x4102, 0x10}, {0x4100, 0}, {0x4103, 0x10}, {0x4100, 0}, {0x4100, 0}, {0x8000, 0}},
         12,
         0x71},
        {"counting wraps", {{0x4102, 0x30}, {0x4100, 0}, {0x4103, 0x10}, {0x4100, 0}, {0x9000, 0}}, 0, 0x41},
        {"inverted copy", {{0x4102, 0x10}, {0x4101, 0x10}, {0x4100, 0}, {0x8000, 0}}, 8, 0x61},
        {"invert is D4 alone", {{0x4102, 0x10}, {0x4101, 0xEF}, {0x4100, 0}, {0x8000, 0}}, 4, 0x51},
        {"invert cleared again",
         {{0x4101, 0x10}, {0x4102, 0x30}, {0x4101, 0x00}, {0x4100, 0}, {0x8000, 0}},
         12,
         0x71},
        {"counting ignores invert",
         {{0x4101, 0x10}, {0x4103, 0x10}, {0x4100, 0}, {0x8000, 0}},
         4,
         0x51},
        {"only D4-D5 count", {{0x4102, 0xCF}, {0x4100, 0}, {0x8000, 0}}, 0, 0x41},
        {"A8 clear is not the chip", {{0x4002, 0x20}, {0x4000, 0}, {0x8000, 0}}, 0, 0x41},
        {"A1-A0 pick the port", {{0x4106, 0x20}, {0x4104, 0}, {0x8000, 0}}, 8, 0x61},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto board = synthetic_board({36, 0x20000, 0x20000});
        apply(*board, c.writes);
        EXPECT_EQ(prg_bank(*board, 0x8000), c.prg_8k);
        EXPECT_EQ(board->cpu_read(0x4100), c.read_4100);
    }
}

TEST(TxcCommandos, ChrLatchAnswersOnA9Only)
{
    const struct {
        uint16_t addr;
        long chr_8k;
    } cases[] = {{0x4200, 5}, {0x5E00, 5}, {0x4300, 5}, {0x4100, 0}, {0x6200, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.addr);
        auto board = synthetic_board({36, 0x8000, 0x20000});
        board->cpu_write(c.addr, 0xF5, false);
        EXPECT_EQ(chr_bank(*board, 0x0000), c.chr_8k * 8);
    }
}

}  // namespace
}  // namespace sim::test
