// Jaleco and Konami boards with a 74x139 and a 74x74 (mapper 87). PRG is
// 16 or 32 KiB as on NROM. A latch at $6000-$7FFF (decoded on A15-A13: no
// ROM drives the bus there, so no conflict) selects the 8 KiB CHR bank with
// its two bits swapped: D0 is CHR A14, D1 is CHR A13. No save RAM: the
// latch takes its place. Powers on as 0.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Discrete74x139 : public CartBoard {
public:
    explicit Discrete74x139(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override { latch_ = 0; }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if (addr >= 0x6000)
            latch_ = static_cast<uint8_t>((value & 1) << 1 | (value >> 1 & 1));
    }

    uint32_t prg_offset(uint16_t addr) const override { return addr & 0x7FFF; }
    uint32_t chr_offset(uint16_t addr) const override { return latch_ * 0x2000u + (addr & 0x1FFF); }

private:
    uint8_t latch_ = 0;  // the CHR bank, bits in order
};

std::unique_ptr<Board> make_discrete_74x139(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Discrete74x139>(image);
}

const BoardRegistration kDiscrete74x139{
    "discrete-74x139", &make_discrete_74x139, {87}, {32 * kKiB, 32 * kKiB}};

}  // namespace

}  // namespace sim
