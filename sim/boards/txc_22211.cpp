// TXC 01-22003-400, 01-22111-100 and 01-22270-000 (mapper 132, UNIF
// UNL-22211): TXC's 05-00002-010 chip as latch, adder and inverter, with
// three-bit registers P, R and Output and one-bit S, Invert and Increment.
//   $4100 write (mask $E103)  Increment set: R = R + 1; else R = P, or ~P
//                             with Invert set
//   $4101 write  bit 0: Invert
//   $4102 write  bits 0-2: P, bit 3: S
//   $4103 write  bit 0: Increment
//   $4100 read (mask $E100)   bits 0-2 R, bit 3 S XOR Invert, the rest open bus
//   $8000-$FFFF write (mask $8000)  Output = R: bit 2 PRG A15, bit 1 CHR
//                A14, bit 0 CHR A13 (the value written is not looked at)
// 64 KiB of PRG in 32 KiB banks, 32 KiB of CHR in 8 KiB banks; soldered
// mirroring; no save RAM. The 01-22270-000 built with a 74LS161 latch
// instead (as MHROM) is not modelled. Everything powers on as 0.
#include "board_registry.h"
#include "cart_board.h"
#include "txc_chip.h"

namespace sim {

namespace {

class Txc22211 : public CartBoard {
public:
    explicit Txc22211(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override
    {
        chip_.reset();
        s_ = out_ = 0;
    }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if ((addr & 0xE100) != 0x4100)
            return;
        chip_.write(addr, value);
        if ((addr & 0x03) == 2)
            s_ = (value >> 3) & 1;
    }

    std::optional<uint8_t> read_low(uint16_t addr) override
    {
        if ((addr & 0xE100) != 0x4100)
            return std::nullopt;
        return static_cast<uint8_t>((open_bus(addr) & 0xF0) | (s_ ^ chip_.invert) << 3 | chip_.r);
    }

    void write_register(uint16_t, uint8_t) override { out_ = chip_.r; }

    uint32_t prg_offset(uint16_t addr) const override { return (out_ >> 2) * 0x8000u + (addr & 0x7FFF); }
    uint32_t chr_offset(uint16_t addr) const override { return (out_ & 0x03) * 0x2000u + (addr & 0x1FFF); }

private:
    TxcChip chip_{0x07};
    uint8_t s_ = 0;
    uint8_t out_ = 0;
};

std::unique_ptr<Board> make_txc_22211(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Txc22211>(image);
}

const BoardRegistration kTxc22211{"txc-22211", &make_txc_22211, {132}, {64 * kKiB, 32 * kKiB}};

}  // namespace

}  // namespace sim
