// Magicseries' Magic Dragon board (mapper 107): one register anywhere in
// $8000-$FFFF whose bits 1-7 select the 32 KiB PRG bank and bits 0-7 the
// 8 KiB CHR bank, both at once (Disch's notes on the wiki's iNES Mapper 107
// page). Whether the register sees bus conflicts is not known; they are
// modelled, which a script that avoids them does not mind. Soldered
// mirroring, no save RAM; the register powers on as 0.
#include "board_registry.h"
#include "discrete_latch.h"

namespace sim {

namespace {

class MagicDragon : public DiscreteLatchBoard {
public:
    explicit MagicDragon(const CartImage& image) : DiscreteLatchBoard(image) {}

protected:
    uint32_t prg_offset(uint16_t addr) const override { return (latch() >> 1) * 0x8000u + (addr & 0x7FFF); }
    uint32_t chr_offset(uint16_t addr) const override { return latch() * 0x2000u + (addr & 0x1FFF); }
};

std::unique_ptr<Board> make_magic_dragon(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<MagicDragon>(image);
}

const BoardRegistration kMagicDragon{"magic-dragon", &make_magic_dragon, {107}, {4096 * kKiB, 2048 * kKiB}};

}  // namespace

}  // namespace sim
