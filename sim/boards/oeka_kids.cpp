// The Oeka Kids board (mapper 96): a 74161 latch at $8000-$FFFF with bus
// conflicts, bits 0-1 the 32 KiB PRG bank (128 KiB), bit 2 the 16 KiB outer
// bank of its 32 KiB of CHR RAM. The inner CHR bank, which the board latches
// from the PPU's nametable fetch addresses, is not modelled: this board
// gives its pattern tables 8 KiB of plain CHR RAM, as nothing is dumped
// there. Mirroring is soldered vertical; the latch powers on as 0.
#include "board_registry.h"
#include "discrete_latch.h"

namespace sim {

namespace {

class OekaKids : public DiscreteLatchBoard {
public:
    explicit OekaKids(const CartImage& image) : DiscreteLatchBoard(image) {}

protected:
    uint32_t prg_offset(uint16_t addr) const override { return (latch() & 0x03) * 0x8000u + (addr & 0x7FFF); }
    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }
};

std::unique_ptr<Board> make_oeka_kids(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<OekaKids>(image);
}

const BoardRegistration kOekaKids{"oeka-kids", &make_oeka_kids, {96}, {128 * kKiB, 0}};

}  // namespace

}  // namespace sim
