// The MMC3-style rewritable board: MMC3 banking over a 512 KiB PRG flash and
// a 256 KiB CHR flash, with 8 KiB save RAM as on TxROM.
//
// The chips decode command addresses on A14-A0, and with 8 KiB PRG banks
// chip A14-A13 are the low two bits of the bank number, so the unlock cycles
// depend on the banks selected. PRG: in mode 0 $C000-$DFFF is the fixed
// second-last bank (low bits 10), so $D555 is 5555; no fixed bank has low
// bits 01, so $AAAA is 2AAA only while R7 is 1 mod 4 (as at power-on).
// $E555/$E2AA, in the last bank (low bits 11), never unlock. CHR: with 1 KiB
// banks, chip A14-A10 are the low five bits of the bank, so $1555/$0AAA need
// R3 = 0x15 and R1 = 0x0A (mod 0x20, no A12 inversion); the power-on banks
// do not reach 5555/2AAA.
//
// The MMC3 sees flash cycles like any CPU write: $D555/$AAAA touch only the
// IRQ latch and mirroring registers. Data is best written through
// $A000-$FFFF, as $8000-$9FFF would also load the bank select and bank data
// registers.
#include "board_registry.h"
#include "flash_cart_board.h"
#include "mmc3_board.h"

namespace sim {

namespace {

// A 39SF040 for PRG and a 39SF020A for CHR unless the simulator is told
// otherwise; MMC3 banks wrap at the chips' sizes.
const FlashChipModel kChrFlash{0xBF, 0xB6, 0x40000, 0x1000, true};

class FlashTxrom : public Mmc3Board<FlashCartBoard> {
public:
    FlashTxrom(const CartImage& image, const BoardOptions& options)
        : Mmc3Board(image, 0x2000, options.prg_flash_chip.value_or(k39sf040),
                    options.chr_flash_chip.value_or(kChrFlash), options)
    {
    }

protected:
    size_t prg_bytes() const override { return prg_flash_bytes(); }
};

std::unique_ptr<Board> make_flash_txrom(const CartImage& image, const BoardOptions& options)
{
    return std::make_unique<FlashTxrom>(image, options);
}

const BoardRegistration kFlashTxrom{"flash-txrom", &make_flash_txrom, BoardFlash{0x80000, 0x40000}};

}  // namespace

}  // namespace sim
