// The MMC1-style rewritable board: an MMC1B over a 39SF040 (512 KiB, 4 KiB
// sectors, or the chip --prg-flash names) wired as SUROM (CHR bank 0 bit 4
// is PRG A18), 8 KiB of CHR RAM, 8 KiB of save RAM as SxROM.
//
// Writes made with the device's flash write enable reach the chip and not
// the MMC1: the board gates the MMC1's write input with it. It has to. Every
// unlock cycle writes 0xAA or 0xA0, and a write with bit 7 set empties the
// MMC1's shift register and forces PRG mode 3, whose 16 KiB window puts bank
// bit 0 on chip A14: 2AAA would then be out of reach for every odd bank. With
// the MMC1 shielded, the script selects 32 KiB PRG mode, where CPU A14 is
// chip A14: $D555 is 5555 and $AAAA is 2AAA in every 32 KiB bank, and the
// data goes anywhere in $8000-$FFFF.
#include <array>

#include "board_registry.h"
#include "flash_cart_board.h"
#include "mmc1_board.h"

namespace sim {

namespace {

class FlashSxrom : public Mmc1Banks<FlashCartBoard> {
public:
    FlashSxrom(const CartImage& image, const BoardOptions& options)
        : Mmc1Banks(image, Mmc1Variant{0x2000, true, false}, options.prg_flash_chip.value_or(k39sf040),
                    kNoChrFlash, options)
    {
    }

    void cpu_write(uint16_t addr, uint8_t value, bool flash_we) override
    {
        if (flash_we && addr >= 0x8000)
            prg_flash_cycle(prg_offset(addr), value);
        else
            FlashCartBoard::cpu_write(addr, value, flash_we);
    }

protected:
    uint8_t chr_fetch(uint32_t offset) override { return chr_ram_[offset % chr_ram_.size()]; }
    void chr_store(uint32_t offset, uint8_t value) override { chr_ram_[offset % chr_ram_.size()] = value; }

private:
    std::array<uint8_t, 0x2000> chr_ram_{};
};

std::unique_ptr<Board> make_flash_sxrom(const CartImage& image, const BoardOptions& options)
{
    return std::make_unique<FlashSxrom>(image, options);
}

const BoardRegistration kFlashSxrom{"flash-sxrom", &make_flash_sxrom, BoardFlash{0x80000, 0}};

}  // namespace

}  // namespace sim
