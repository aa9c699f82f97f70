// LittleCom's 160-in-1 multicart (mapper 541): an address latch at
// $C000-$FFFF; writes to $8000-$BFFF do nothing.
//
//   address  11.. .... PPPP PpBM  P p: the 16 KiB PRG bank (PRG A19-A14);
//                                 B: 1 NROM-128, 0 NROM-256 (p replaced by
//                                 CPU A14); M: mirroring, 1 vertical
//
// Up to 1 MiB of PRG; CHR is 8 KiB of RAM. The latch powers on as 0 (the
// documentation does not say); no bus conflicts are documented.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class LittleCom541 : public CartBoard {
public:
    explicit LittleCom541(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override { latch_ = 0; }

    void write_register(uint16_t addr, uint8_t) override
    {
        if (addr >= 0xC000)
            latch_ = addr & 0xFF;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        uint32_t bank = (latch_ >> 2) & 0x3F;
        if (!(latch_ & 0x02))
            bank = (bank & ~1u) | ((addr >> 14) & 1);
        return bank * 0x4000 + (addr & 0x3FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }

    NametableLayout nametable_layout() const override
    {
        return (latch_ & 0x01) ? NametableLayout::Vertical : NametableLayout::Horizontal;
    }

private:
    uint8_t latch_ = 0;
};

std::unique_ptr<Board> make_littlecom_541(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<LittleCom541>(image);
}

const BoardRegistration kLittleCom541{"littlecom-541", &make_littlecom_541, {541}, {1024 * kKiB, 0}};

}  // namespace

}  // namespace sim
