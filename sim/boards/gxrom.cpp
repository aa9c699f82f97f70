// GxROM (mapper 66): latch bits 4-5 select the 32 KiB PRG bank, bits 0-1 the
// 8 KiB CHR bank. Mirroring is fixed by the board.
#include "board_registry.h"
#include "discrete_latch.h"

namespace sim {

namespace {

class Gxrom : public DiscreteLatchBoard {
public:
    explicit Gxrom(const CartImage& image) : DiscreteLatchBoard(image) {}

protected:
    uint32_t prg_offset(uint16_t addr) const override
    {
        return ((latch() >> 4) & 0x03) * 0x8000u + (addr & 0x7FFF);
    }
    uint32_t chr_offset(uint16_t addr) const override { return (latch() & 0x03) * 0x2000u + (addr & 0x1FFF); }
};

std::unique_ptr<Board> make_gxrom(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Gxrom>(image);
}

const BoardRegistration kGxrom{"gxrom", &make_gxrom, {66}, {128 * kKiB, 32 * kKiB}};

}  // namespace

}  // namespace sim
