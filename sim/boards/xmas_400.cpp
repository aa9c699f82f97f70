// retroUSB's 8-BIT XMAS 2017 (mapper 400): UNROM 512's "Christmas lights"
// build as a multicart, with an outer 128 KiB bank for each half of the
// CPU's PRG window.
//
//   $C000-$FFFF  D2-D0 the inner 16 KiB bank at $8000 (no bus conflicts);
//                D6-D5 the CHR RAM bank (not modelled: 8 KiB of CHR RAM)
//   $7000        D7-D3 the outer bank at $8000-$BFFF; the address's A5-A0
//                are checked too (the menu's APU writes to $7001-$7015 must
//                miss it), A10-A6 are not known and taken as ignored
//   $7800-$7FFF  D7-D3 the outer bank at $C000-$FFFF, whose inner bank is
//                fixed at 7; D5 the nametables (1 horizontal mirroring)
//   $8000-$BFFF  the cartridge's LEDs; $6800-$6FFF the LCD (not modelled)
//
// So 4 MiB of PRG; no save RAM. Everything powers on as 0.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Xmas400 : public CartBoard {
public:
    explicit Xmas400(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override
    {
        inner_ = 0;
        low_outer_ = 0;
        high_outer_ = 0;
    }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if ((addr & 0xF83F) == 0x7000)
            low_outer_ = value >> 3;
        else if ((addr & 0xF800) == 0x7800)
            high_outer_ = value;
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        if (addr >= 0xC000)
            inner_ = value & 0x07;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const bool high = addr & 0x4000;
        const uint32_t outer = high ? high_outer_ >> 3 : low_outer_;
        const uint32_t inner = high ? 7u : inner_;
        return (outer << 3 | inner) * 0x4000u + (addr & 0x3FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }

    NametableLayout nametable_layout() const override
    {
        return (high_outer_ & 0x20) ? NametableLayout::Horizontal : NametableLayout::Vertical;
    }

private:
    uint8_t inner_ = 0;
    uint8_t low_outer_ = 0;
    uint8_t high_outer_ = 0;
};

std::unique_ptr<Board> make_xmas_400(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Xmas400>(image);
}

const BoardRegistration kXmas400{"retrousb-xmas-400", &make_xmas_400, {400}, {4096 * kKiB, 0}};

}  // namespace

}  // namespace sim
