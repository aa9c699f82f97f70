// BMC 31-in-1 (mapper 229): discrete logic latches A5-A0 of a write to
// $8000-$FFFF (mask $803F, no bus conflicts). A4-A0 are both the 16 KiB PRG
// bank, at $8000 and again at $C000, and the 8 KiB CHR bank; with A4-A0
// all 0 the board shows 32 KiB, banks 0 and 1. A5: mirroring (0 vertical,
// 1 horizontal). No save RAM; the latch starts at 0.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Bmc31in1 : public CartBoard {
public:
    explicit Bmc31in1(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override { latch_ = 0; }
    void write_register(uint16_t addr, uint8_t) override { latch_ = addr & 0x3F; }

    uint32_t prg_offset(uint16_t addr) const override
    {
        uint32_t bank = latch_ & 0x1Fu;
        if (bank == 0)
            bank = (addr >> 14) & 1u;
        return bank * 0x4000u + (addr & 0x3FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return (latch_ & 0x1Fu) * 0x2000u + (addr & 0x1FFF); }

    NametableLayout nametable_layout() const override
    {
        return (latch_ & 0x20) ? NametableLayout::Horizontal : NametableLayout::Vertical;
    }

private:
    uint8_t latch_ = 0;
};

std::unique_ptr<Board> make_bmc_31in1(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Bmc31in1>(image);
}

const BoardRegistration kBmc31in1{"bmc-31in1", &make_bmc_31in1, {229}, {512 * kKiB, 256 * kKiB}};

}  // namespace

}  // namespace sim
