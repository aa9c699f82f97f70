// The NROM-style rewritable board: 32 KiB PRG flash at $8000-$FFFF, 8 KiB
// CHR flash, mirroring from the image's header, no registers, no save RAM.
// Both chips are 128 KiB parts (39SF010A unless the simulator is told
// otherwise) of which the board wires up only what NROM addresses; each is
// modelled as that wired part, answering the codes of the whole chip.
//
// CPU A14-A0 reach the PRG chip, so $D555/$AAAA are its 5555/2AAA. The CHR
// chip is modelled as the 8 KiB the PPU addresses, and command addresses wrap
// within it, so PPU $1555/$0AAA unlock it. A real board has to put matching
// levels on the chip's A13-A14 during those cycles; the model takes them as
// matching.
#include <algorithm>

#include "board_registry.h"
#include "flash_cart_board.h"

namespace sim {

namespace {

const FlashChipModel kPart{0xBF, 0xB5, 0x20000, 0x1000, true};

FlashChipModel wired(const std::optional<FlashChipModel>& chosen, uint32_t wired_bytes)
{
    FlashChipModel chip = chosen.value_or(kPart);
    chip.bytes = std::min(chip.bytes, wired_bytes);
    chip.sector_bytes = std::min(chip.sector_bytes, chip.bytes);
    return chip;
}

class FlashNrom : public FlashCartBoard {
public:
    FlashNrom(const CartImage& image, const BoardOptions& options)
        : FlashCartBoard(image, 0, wired(options.prg_flash_chip, 0x8000),
                         wired(options.chr_flash_chip, 0x2000), options)
    {
    }

protected:
    void reset_registers() override {}
    uint32_t prg_offset(uint16_t addr) const override { return addr & 0x7FFF; }
    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }
};

std::unique_ptr<Board> make_flash_nrom(const CartImage& image, const BoardOptions& options)
{
    return std::make_unique<FlashNrom>(image, options);
}

const BoardRegistration kFlashNrom{"flash-nrom", &make_flash_nrom, BoardFlash{0x8000, 0x2000}};

}  // namespace

}  // namespace sim
