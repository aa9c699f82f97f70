// The NROM-style rewritable board: 32 KiB PRG flash at $8000-$FFFF, 8 KiB
// CHR flash, mirroring from the image's header, no registers, no save RAM.
// Both chips are 128 KiB parts of which the board wires up only what NROM
// addresses; they report the ids of such a part.
//
// CPU A14-A0 reach the PRG chip, so $D555/$AAAA are its 5555/2AAA. The CHR
// chip is modelled as the 8 KiB the PPU addresses, and command addresses wrap
// within it, so PPU $1555/$0AAA unlock it. A real board has to put matching
// levels on the chip's A13-A14 during those cycles; the model takes them as
// matching.
#include "board_makers.h"
#include "flash_cart_board.h"

namespace sim {

namespace {

const FlashChipModel kPrgFlash{0xBF, 0xB5, 0x8000, 0x1000};
const FlashChipModel kChrFlash{0xBF, 0xB5, 0x2000, 0x1000};

class FlashNrom : public FlashCartBoard {
public:
    FlashNrom(const CartImage& image, const BoardOptions& options)
        : FlashCartBoard(image, 0, kPrgFlash, kChrFlash, options)
    {
    }

protected:
    void reset_registers() override {}
    uint32_t prg_offset(uint16_t addr) const override { return addr & 0x7FFF; }
    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }
};

}  // namespace

std::unique_ptr<Board> make_flash_nrom(const CartImage& image, const BoardOptions& options)
{
    return std::make_unique<FlashNrom>(image, options);
}

}  // namespace sim
