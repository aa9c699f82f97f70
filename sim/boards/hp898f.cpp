// HP-898F and KD-7/9-E multicarts (mapper 319): two registers in
// $6000-$7FFF, told apart by A2 (the board decodes A14, A13 and A2; A15 is
// not among the lines the documentation gives, so writes to $E000-$FFFF
// reach them as well).
//
//   A2 = 1  MDaB C...  C, B: PRG A15, A16; D: PRG A14 mode (0: A14 = a,
//                      NROM-128; 1: A14 = CPU A14, NROM-256); M: mirroring
//                      (0 horizontal, 1 vertical)
//   A2 = 0  CCCC ....  the 8 KiB CHR bank (128 KiB)
//
// PRG up to 128 KiB in 16 KiB or 32 KiB banks. No save RAM. The solder pad
// that $5FF0 reads on bit 6 (a menu choice) is not modelled. The power-on
// state is not documented; both registers start at 0 here.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Hp898f : public CartBoard {
public:
    explicit Hp898f(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override
    {
        prg_ = 0;
        chr_ = 0;
    }

    void write_low_register(uint16_t addr, uint8_t value) override { write(addr, value); }
    void write_register(uint16_t addr, uint8_t value) override { write(addr, value); }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t a14 = (prg_ & 0x40) ? (addr >> 14) & 1u : (prg_ >> 5) & 1u;
        const uint32_t bank = ((prg_ >> 3) & 0x03) << 1 | a14;
        return bank * 0x4000u + (addr & 0x3FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return (chr_ >> 4) * 0x2000u + (addr & 0x1FFF); }

    NametableLayout nametable_layout() const override
    {
        return (prg_ & 0x80) ? NametableLayout::Vertical : NametableLayout::Horizontal;
    }

private:
    void write(uint16_t addr, uint8_t value)
    {
        if ((addr & 0x6004) == 0x6004)
            prg_ = value;
        else if ((addr & 0x6004) == 0x6000)
            chr_ = value;
    }

    uint8_t prg_ = 0;
    uint8_t chr_ = 0;
};

std::unique_ptr<Board> make_hp898f(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Hp898f>(image);
}

const BoardRegistration kHp898f{"hp898f", &make_hp898f, {319}, {128 * kKiB, 128 * kKiB}};

}  // namespace

}  // namespace sim
