// TXC 01-22000-400 (mapper 36): a 74138 and a 74175 for CHR, and TXC's
// 05-00002-010 chip for PRG.
//
// CHR: the 74175 latches D0-D3 on writes decoded on A15-A13 = 010 and
// A9 = 1 ($4200): the 8 KiB CHR bank, 128 KiB at most.
// PRG: the chip decodes A15-A13 = 010, A8 = 1 and A1-A0 ($4100-$4103) and
// sees only D4-D5:
//   $4102  P = D4-D5: the bank asked for, not yet in force
//   $4103  M = D4: what a write to $4100 does, 0 copy, 1 increment
//   $4101  V = D4: invert; a copy then takes ~P
//   $4100  M = 0: R = P, or ~P with V set; M = 1: R = R + 1
//   $8000-$FFFF, any write: the PRG pins (A15-A16) take R; the value
//          written is not looked at, so a bus conflict there changes
//          nothing
//   read $4100-$4103: R on D4-D5, the rest open bus
// 128 KiB of PRG in 32 KiB banks. Mirroring is soldered. No save RAM.
// Everything powers on as 0.
#include "board_registry.h"
#include "cart_board.h"
#include "txc_chip.h"

namespace sim {

namespace {

class TxcCommandos : public CartBoard {
public:
    explicit TxcCommandos(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override
    {
        chip_.reset();
        chr_ = out_ = 0;
    }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if ((addr & 0xE200) == 0x4200)
            chr_ = value & 0x0F;
        if ((addr & 0xE100) == 0x4100)
            chip_.write(addr, (value >> 4) & 0x03);
    }

    std::optional<uint8_t> read_low(uint16_t addr) override
    {
        if ((addr & 0xE100) != 0x4100)
            return std::nullopt;
        return static_cast<uint8_t>((open_bus(addr) & 0xCF) | chip_.r << 4);
    }

    void write_register(uint16_t, uint8_t) override { out_ = chip_.r; }

    uint32_t prg_offset(uint16_t addr) const override { return out_ * 0x8000u + (addr & 0x7FFF); }
    uint32_t chr_offset(uint16_t addr) const override { return chr_ * 0x2000u + (addr & 0x1FFF); }

private:
    TxcChip chip_{0x03};
    uint8_t chr_ = 0;
    uint8_t out_ = 0;
};

std::unique_ptr<Board> make_txc_commandos(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<TxcCommandos>(image);
}

const BoardRegistration kTxcCommandos{"txc-commandos", &make_txc_commandos, {36}, {128 * kKiB, 128 * kKiB}};

}  // namespace

}  // namespace sim
