// Bit Corp.'s UNL-PCI556 (mapper 38): Crime Busters. GNROM's latch moved to
// $7000-$7FFF, so no bus conflicts: bits 0-1 the 32 KiB PRG bank (128 KiB),
// bits 2-3 the 8 KiB CHR bank (32 KiB). No RAM; mirroring hard-wired
// vertical. The latch powers on as 0.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Bitcorp38 : public CartBoard {
public:
    explicit Bitcorp38(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override { latch_ = 0; }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if ((addr & 0xF000) == 0x7000)
            latch_ = value;
    }

    uint32_t prg_offset(uint16_t addr) const override { return (latch_ & 0x03) * 0x8000u + (addr & 0x7FFF); }
    uint32_t chr_offset(uint16_t addr) const override { return ((latch_ >> 2) & 0x03) * 0x2000u + (addr & 0x1FFF); }

private:
    uint8_t latch_ = 0;
};

std::unique_ptr<Board> make_bitcorp_38(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Bitcorp38>(image);
}

const BoardRegistration kBitcorp38{"bitcorp-pci556", &make_bitcorp_38, {38}, {128 * kKiB, 32 * kKiB}};

}  // namespace

}  // namespace sim
