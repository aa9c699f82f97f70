// Color Dreams (mapper 11): latch bits 0-1 select the 32 KiB PRG bank, bits
// 4-7 the 8 KiB CHR bank. Mirroring is fixed by the board.
#include "board_registry.h"
#include "discrete_latch.h"

namespace sim {

namespace {

class ColorDreams : public DiscreteLatchBoard {
public:
    explicit ColorDreams(const CartImage& image) : DiscreteLatchBoard(image) {}

protected:
    uint32_t prg_offset(uint16_t addr) const override { return (latch() & 0x03) * 0x8000u + (addr & 0x7FFF); }
    uint32_t chr_offset(uint16_t addr) const override { return (latch() >> 4) * 0x2000u + (addr & 0x1FFF); }
};

std::unique_ptr<Board> make_colordreams(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<ColorDreams>(image);
}

const BoardRegistration kColorDreams{"colordreams", &make_colordreams, {11}, {128 * kKiB, 128 * kKiB}};

}  // namespace

}  // namespace sim
