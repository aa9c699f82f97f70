// NROM/CNROM multicarts of mapper 58 (21-in-1, 68-in-1 ...): discrete logic
// that latches the address of any write to $8000-$FFFF; the value does not
// matter, so there are no bus conflicts.
//
//   A7       mirroring: 0 vertical, 1 horizontal
//   A6       PRG mode: 0 NROM-256 (PRG A14 from CPU A14), 1 NROM-128
//   A5-A3    CHR A15-A13: the 8 KiB CHR bank (64 KiB)
//   A2-A0    PRG A16-A14: the 16 KiB PRG bank (128 KiB)
//
// No save RAM. The power-on state is not documented; the latch starts at 0
// here (the first 32 KiB, NROM-256).
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class AddressLatch58 : public CartBoard {
public:
    explicit AddressLatch58(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override { latch_ = 0; }
    void write_register(uint16_t addr, uint8_t) override { latch_ = static_cast<uint8_t>(addr); }

    uint32_t prg_offset(uint16_t addr) const override
    {
        uint32_t bank = latch_ & 0x07;
        if (!(latch_ & 0x40))
            bank = (bank & ~1u) | ((addr >> 14) & 1u);
        return bank * 0x4000u + (addr & 0x3FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        return ((latch_ >> 3) & 0x07) * 0x2000u + (addr & 0x1FFF);
    }

    NametableLayout nametable_layout() const override
    {
        return (latch_ & 0x80) ? NametableLayout::Horizontal : NametableLayout::Vertical;
    }

private:
    uint8_t latch_ = 0;
};

std::unique_ptr<Board> make_address_latch58(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<AddressLatch58>(image);
}

const BoardRegistration kAddressLatch58{"bmc-58", &make_address_latch58, {58}, {128 * kKiB, 64 * kKiB}};

}  // namespace

}  // namespace sim
