// BMC-T3H53 / BMC-D1038 multicarts (mapper 59): discrete logic that latches
// the address of a write to $8000-$FFFF (no bus conflicts):
//
//   A2-A0   the 8 KiB CHR bank (64 KiB)
//   A3      mirroring: 0 vertical, 1 horizontal
//   A6-A4   PPp: the 16 KiB PRG bank (128 KiB)
//   A7      0: p from CPU A14 (NROM-256, 32 KiB); 1: p kept (NROM-128)
//   A8      1: reads of $8000-$FFFF return the jumper (bits 0-1, open bus
//           above) instead of PRG
//   A9      1: locks the latch until reset
//
// The jumper reads 0 here. No save RAM. The latch powers on (and resets)
// as 0.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class AddressLatch59 : public CartBoard {
public:
    explicit AddressLatch59(const CartImage& image) : CartBoard(image, 0) {}

    uint8_t cpu_read(uint16_t addr) override
    {
        if (addr >= 0x8000 && (latch_ & 0x100))
            return static_cast<uint8_t>(open_bus(addr) & 0xFC);
        return CartBoard::cpu_read(addr);
    }

protected:
    void reset_registers() override { latch_ = 0; }

    void write_register(uint16_t addr, uint8_t) override
    {
        if (!(latch_ & 0x200))
            latch_ = addr & 0x3FF;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        uint32_t bank = (latch_ >> 4) & 0x07;
        if (!(latch_ & 0x80))
            bank = (bank & ~1u) | ((addr >> 14) & 1u);
        return bank * 0x4000u + (addr & 0x3FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return (latch_ & 0x07) * 0x2000u + (addr & 0x1FFF); }

    NametableLayout nametable_layout() const override
    {
        return (latch_ & 0x08) ? NametableLayout::Horizontal : NametableLayout::Vertical;
    }

private:
    uint16_t latch_ = 0;
};

std::unique_ptr<Board> make_address_latch59(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<AddressLatch59>(image);
}

const BoardRegistration kAddressLatch59{"bmc-t3h53", &make_address_latch59, {59}, {128 * kKiB, 64 * kKiB}};

}  // namespace

}  // namespace sim
