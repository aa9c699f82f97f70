// TXC 01-22003-400, 01-22111-100 and 01-22270-000 (mapper 132, UNIF
// UNL-22211): TXC's 05-00002-010 chip as latch, adder and inverter
// (txc_s_board.h), its Output on the ROMs: bit 2 PRG A15, bit 1 CHR A14,
// bit 0 CHR A13.
// 64 KiB of PRG in 32 KiB banks, 32 KiB of CHR in 8 KiB banks; soldered
// mirroring; no save RAM. The 01-22270-000 built with a 74LS161 latch
// instead (as MHROM) is not modelled.
#include "board_registry.h"
#include "txc_s_board.h"

namespace sim {

namespace {

class Txc22211 : public TxcSBoard {
public:
    explicit Txc22211(const CartImage& image) : TxcSBoard(image) {}

protected:
    uint32_t prg_offset(uint16_t addr) const override { return (output() >> 2) * 0x8000u + (addr & 0x7FFF); }
    uint32_t chr_offset(uint16_t addr) const override { return (output() & 0x03) * 0x2000u + (addr & 0x1FFF); }
};
std::unique_ptr<Board> make_txc_22211(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Txc22211>(image);
}

const BoardRegistration kTxc22211{"txc-22211", &make_txc_22211, {132}, {64 * kKiB, 32 * kKiB}};

}  // namespace

}  // namespace sim
