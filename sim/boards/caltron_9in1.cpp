// The Caltron 9-in-1 multicart (mapper 389): three address latches, told
// apart by CPU A15-A12, so the value does not matter and there are no bus
// conflicts.
//
//   $8000-$8FFF  A6-A3: PRG A18-A15 (the outer bank); A0: mirroring,
//                0 vertical, 1 horizontal
//   $9000-$9FFF  A5-A3: CHR A17-A15; A1: 0 NROM-256, 1 UNROM-064
//   $A000-$FFFF  A3-A2: PRG A15-A14 in UNROM-064 mode at $8000-$BFFF;
//                A1-A0: CHR A14-A13
//
// NROM-256 shows the outer bank's 32 KiB. UNROM-064 takes PRG A18-A16 from
// the outer bank and shows the inner 16 KiB bank at $8000 and the last of
// the four at $C000. So 512 KiB of PRG and 256 KiB of CHR; no save RAM. All
// three power on as 0.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Caltron9in1 : public CartBoard {
public:
    explicit Caltron9in1(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override
    {
        outer_prg_ = 0;
        outer_chr_ = 0;
        inner_ = 0;
    }

    void write_register(uint16_t addr, uint8_t) override
    {
        if (addr < 0x9000)
            outer_prg_ = addr & 0x7F;
        else if (addr < 0xA000)
            outer_chr_ = addr & 0x3F;
        else
            inner_ = addr & 0x0F;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t outer = (outer_prg_ >> 3) & 0x0F;
        if (!(outer_chr_ & 0x02))
            return outer * 0x8000u + (addr & 0x7FFF);
        const uint32_t inner = (addr & 0x4000) ? 3u : (inner_ >> 2) & 0x03u;
        return ((outer >> 1) << 2 | inner) * 0x4000u + (addr & 0x3FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        const uint32_t bank = ((outer_chr_ >> 3) & 0x07u) << 2 | (inner_ & 0x03u);
        return bank * 0x2000u + (addr & 0x1FFF);
    }

    NametableLayout nametable_layout() const override
    {
        return (outer_prg_ & 0x01) ? NametableLayout::Horizontal : NametableLayout::Vertical;
    }

private:
    uint8_t outer_prg_ = 0;
    uint8_t outer_chr_ = 0;
    uint8_t inner_ = 0;
};

std::unique_ptr<Board> make_caltron_9in1(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Caltron9in1>(image);
}

const BoardRegistration kCaltron9in1{"caltron-9in1", &make_caltron_9in1, {389}, {512 * kKiB, 256 * kKiB}};

}  // namespace

}  // namespace sim
