// The 970630C multicart (mapper 380, submapper 0) and the KN-35A (submapper
// 1): one address latch at $8000-$FFFF, so the value does not matter and
// there are no bus conflicts:
//
//   A0       S: with O, 1 shows the 16 KiB bank twice (NROM-128), 0 the
//            32 KiB bank (NROM-256)
//   A1       mirroring: 0 vertical, 1 horizontal
//   A6-A2    PRG A18-A14
//   A7       CHR RAM write protect
//   A8       m: submapper 0, PRG A3-A0 from four solder pads (its menus);
//            submapper 1, with O clear, the UOROM mode (A17 in the bank at
//            $8000, inner bank 15 at $C000)
//   A9       O: 0 the UNROM modes (inner bank 7, or 15, fixed at $C000)
//
// The submapper comes from the header (0 without one). 8 KiB of CHR RAM; no
// save RAM. The latch powers on as 0. The solder pads read 0 here.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Bmc970630c : public CartBoard {
public:
    Bmc970630c(const CartImage& image, int submapper) : CartBoard(image, 0), submapper_(submapper) {}

    void ppu_write(uint16_t addr, uint8_t value) override
    {
        if (addr < 0x2000 && (latch_ & 0x80))
            return;
        CartBoard::ppu_write(addr, value);
    }

protected:
    void reset_registers() override { latch_ = 0; }

    void write_register(uint16_t addr, uint8_t) override { latch_ = addr & 0x3FF; }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t bank = (latch_ >> 2) & 0x1F;  // PRG A18-A14
        const bool high = addr & 0x4000;
        uint32_t chosen;
        if (latch_ & 0x200) {
            chosen = (latch_ & 0x01) ? bank : (bank & ~1u) | (high ? 1u : 0u);
        } else if (submapper_ == 1 && (latch_ & 0x100)) {
            chosen = high ? (bank & 0x10) | 0x0F : bank;
        } else {
            chosen = high ? (bank & 0x18) | 0x07 : bank;
        }
        uint32_t offset = chosen * 0x4000u + (addr & 0x3FFF);
        if (submapper_ == 0 && (latch_ & 0x100))
            offset &= ~0x0Fu;  // the solder pads, all open
        return offset;
    }

    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }

    NametableLayout nametable_layout() const override
    {
        return (latch_ & 0x02) ? NametableLayout::Horizontal : NametableLayout::Vertical;
    }

private:
    const int submapper_;
    uint16_t latch_ = 0;
};

std::unique_ptr<Board> make_970630c(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Bmc970630c>(image, image.submapper == 1 ? 1 : 0);
}

const BoardRegistration k970630c{"bmc-970630c", &make_970630c, {380}, {512 * kKiB, 0}};

}  // namespace

}  // namespace sim
