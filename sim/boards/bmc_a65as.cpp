// The A65AS (mapper 285, submapper 0) and JY-066 (submapper 1) multicarts:
// one data latch at $8000-$FFFF.
//
//   D2-D0   the 16 KiB inner bank at $8000 in the 16 KiB mode (inner bank
//           7 fixed at $C000); D2-D1 the 32 KiB bank in the 32 KiB mode
//   D6      the mode: 0 16 KiB, 1 32 KiB
//   D7      mirroring type: 0 vertical or horizontal, 1 one screen
//   A65AS:  D4-D3 the 128 KiB outer bank (16 KiB mode); D5 mirroring:
//           vertical or page 0 with 0, horizontal or page 1 with 1
//   JY-066: D5-D4 the outer bank; D3 vertical (0) or horizontal (1), D5
//           the screen's page
//
// The documentation gives the outer bank for the 16 KiB mode only: the
// 32 KiB mode here reaches the first 128 KiB. So 512 KiB of PRG; 8 KiB of
// CHR RAM; no save RAM; no bus conflicts named, none modelled. The latch
// powers on as 0. The board takes the submapper from the header; the JY-066
// is `bmc-jy-066` by name.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class BmcA65as : public CartBoard {
public:
    BmcA65as(const CartImage& image, bool jy066) : CartBoard(image, 0), jy066_(jy066) {}

protected:
    void reset_registers() override { latch_ = 0; }

    void write_register(uint16_t, uint8_t value) override { latch_ = value; }

    uint32_t prg_offset(uint16_t addr) const override
    {
        if (latch_ & 0x40)
            return ((latch_ >> 1) & 0x03u) * 0x8000u + (addr & 0x7FFF);
        const uint32_t outer = jy066_ ? (latch_ >> 4) & 0x03u : (latch_ >> 3) & 0x03u;
        const uint32_t inner = (addr & 0x4000) ? 7u : latch_ & 0x07u;
        return (outer << 3 | inner) * 0x4000u + (addr & 0x3FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }

    NametableLayout nametable_layout() const override
    {
        if (latch_ & 0x80)
            return (latch_ & 0x20) ? NametableLayout::SingleUpper : NametableLayout::SingleLower;
        const bool horizontal = jy066_ ? (latch_ & 0x08) : (latch_ & 0x20);
        return horizontal ? NametableLayout::Horizontal : NametableLayout::Vertical;
    }

private:
    const bool jy066_;
    uint8_t latch_ = 0;
};

std::unique_ptr<Board> make_a65as(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<BmcA65as>(image, image.submapper == 1);
}

std::unique_ptr<Board> make_jy066(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<BmcA65as>(image, true);
}

const BoardRegistration kBmcA65as{"bmc-a65as", &make_a65as, {285}, {512 * kKiB, 0}};
const BoardRegistration kBmcJy066{"bmc-jy-066", &make_jy066, {}, {512 * kKiB, 0}};

}  // namespace

}  // namespace sim
