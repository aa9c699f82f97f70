// UNROM 512 in its self-flashable build: a 39SF040 (512 KiB, 4 KiB sectors,
// or the chip --prg-flash names) as PRG, 32 KiB of CHR RAM, the nametable
// pads of the header. The board makes the chip's /WE itself from the CPU's
// writes to $8000-$BFFF, so the chip takes those writes with or without the
// device's flash write enable, and nothing else: $C000-$FFFF is the latch
// alone.
//
// Chip A14-A18 are the latch's bank bits under $8000-$BFFF, so 5555 is $9555
// with an odd bank and 2AAA is $AAAA with an even one: the board's own
// sequence writes the latch before each unlock cycle ($C000 = 1, $9555 = AA;
// $C000 = 0, $AAAA = 55; ...), and the device programs it in its bank latch
// mode (board.h).
#include "board_registry.h"
#include "flash_cart_board.h"
#include "unrom512_board.h"

namespace sim {

namespace {

class FlashUnrom512 : public Unrom512Board<FlashCartBoard> {
public:
    FlashUnrom512(const CartImage& image, const BoardOptions& options)
        : Unrom512Board(image, true, 0, options.prg_flash_chip.value_or(k39sf040), kNoChrFlash, options)
    {
    }

protected:
    // The device's flash write enable is not wired on this board.
    void prg_flash_cycle(uint32_t, uint8_t) override {}

    void write_register(uint16_t addr, uint8_t value) override
    {
        if (addr < 0xC000)
            FlashCartBoard::prg_flash_cycle(prg_offset(addr), value);
        Unrom512Board::write_register(addr, value);
    }
};

std::unique_ptr<Board> make_flash_unrom512(const CartImage& image, const BoardOptions& options)
{
    return std::make_unique<FlashUnrom512>(image, options);
}

const BoardRegistration kFlashUnrom512{"flash-unrom512", &make_flash_unrom512, BoardFlash{0x80000, 0}};

}  // namespace

}  // namespace sim
