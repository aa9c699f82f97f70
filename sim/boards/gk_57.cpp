// The GK 47-in-1 and SuperGK 6-in-1 multicarts (mapper 57): two registers in
// $8000-$FFFF told apart by A11 alone (mask $8800):
//
//   $8000  CH.. ..AA   C CHR mode (0 CNROM: AA are CHR A14-A13; 1 NROM:
//                      $8800's bb are), H CHR A16
//   $8800  PPPO MBbb   PPP the 16 KiB PRG bank, O the PRG mode (0: that bank
//                      at $8000 and again at $C000; 1: 32 KiB bank PPP >> 1),
//                      M mirroring (0 vertical, 1 horizontal), B CHR A15,
//                      bb CHR A14-A13 in NROM mode
//
// 128 KiB of PRG and of CHR at most. The documentation names no bus
// conflicts, so none are modelled. Both power on as 0.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Gk57 : public CartBoard {
public:
    explicit Gk57(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override
    {
        low_ = 0;
        high_ = 0;
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        if (addr & 0x0800)
            high_ = value;
        else
            low_ = value;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t bank = high_ >> 5;
        if (high_ & 0x10)
            return (bank >> 1) * 0x8000u + (addr & 0x7FFF);
        return bank * 0x4000u + (addr & 0x3FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        const uint32_t inner = (low_ & 0x80) ? (high_ & 0x03) : (low_ & 0x03);
        const uint32_t bank = ((low_ >> 6) & 1u) << 3 | ((high_ >> 2) & 1u) << 2 | inner;
        return bank * 0x2000u + (addr & 0x1FFF);
    }

    NametableLayout nametable_layout() const override
    {
        return (high_ & 0x08) ? NametableLayout::Horizontal : NametableLayout::Vertical;
    }

private:
    uint8_t low_ = 0;
    uint8_t high_ = 0;
};

std::unique_ptr<Board> make_gk_57(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Gk57>(image);
}

const BoardRegistration kGk57{"bmc-gk", &make_gk_57, {57}, {128 * kKiB, 128 * kKiB}};

}  // namespace

}  // namespace sim
