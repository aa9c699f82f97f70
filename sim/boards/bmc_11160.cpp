// BMC-11160, the TXC 6-in-1 MGC-023 (mapper 299): one data latch at
// $8000-$FFFF:
//
//   D1-D0    the 8 KiB CHR bank within the outer 32 KiB
//   D5-D4    the 32 KiB PRG bank, and the outer 32 KiB of CHR
//   D7       mirroring: 0 horizontal, 1 vertical
//
// So 128 KiB of PRG and 128 KiB of CHR. The documentation names no bus
// conflicts. No save RAM. The latch powers on as 0.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Bmc11160 : public CartBoard {
public:
    explicit Bmc11160(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override { latch_ = 0; }

    void write_register(uint16_t, uint8_t value) override { latch_ = value; }

    uint32_t prg_offset(uint16_t addr) const override
    {
        return ((latch_ >> 4) & 0x03u) * 0x8000u + (addr & 0x7FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        const uint32_t bank = ((latch_ >> 4) & 0x03u) << 2 | (latch_ & 0x03u);
        return bank * 0x2000u + (addr & 0x1FFF);
    }

    NametableLayout nametable_layout() const override
    {
        return (latch_ & 0x80) ? NametableLayout::Vertical : NametableLayout::Horizontal;
    }

private:
    uint8_t latch_ = 0;
};

std::unique_ptr<Board> make_bmc_11160(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Bmc11160>(image);
}

const BoardRegistration kBmc11160{"bmc-11160", &make_bmc_11160, {299}, {128 * kKiB, 128 * kKiB}};

}  // namespace

}  // namespace sim
