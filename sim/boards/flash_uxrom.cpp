// The UxROM-style rewritable board: a 39SF040 (512 KiB, 4 KiB sectors, or
// the chip --prg-flash names) behind a five-bit UxROM latch (16 KiB at $8000,
// the last 16 KiB fixed at $C000), 8 KiB of CHR RAM, mirroring from the
// header. The chip's /WE is the
// device's flash write enable; its /OE is gated with the CPU's R/W, as a
// chip written in place needs (its outputs must be off while the CPU drives
// the data bus), so the board has no bus conflicts.
//
// The latch takes every write to $8000-$FFFF, flash cycles too. Chip A14 is
// bank bit 0 under $8000-$BFFF and 1 under $C000-$FFFF: 5555 is $D555
// always, 2AAA is $AAAA only with an even bank, so the device programs it in
// its bank latch mode (board.h), which writes the latch before every cycle.
#include <array>

#include "board_registry.h"
#include "flash_cart_board.h"

namespace sim {

namespace {

class FlashUxrom : public FlashCartBoard {
public:
    FlashUxrom(const CartImage& image, const BoardOptions& options)
        : FlashCartBoard(image, 0, options.prg_flash_chip.value_or(k39sf040), kNoChrFlash, options)
    {
    }

protected:
    void reset_registers() override { latch_ = 0; }
    void write_register(uint16_t, uint8_t value) override { latch_ = value; }

    uint32_t prg_offset(uint16_t addr) const override
    {
        // Bank 31 is the chip's last; a smaller chip wraps to its own.
        const uint32_t bank = addr >= 0xC000 ? 0x1F : (latch_ & 0x1F);
        return bank * 0x4000u + (addr & 0x3FFF);
    }
    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }
    uint8_t chr_fetch(uint32_t offset) override { return chr_ram_[offset % chr_ram_.size()]; }
    void chr_store(uint32_t offset, uint8_t value) override { chr_ram_[offset % chr_ram_.size()] = value; }

private:
    uint8_t latch_ = 0;
    std::array<uint8_t, 0x2000> chr_ram_{};
};

std::unique_ptr<Board> make_flash_uxrom(const CartImage& image, const BoardOptions& options)
{
    return std::make_unique<FlashUxrom>(image, options);
}

const BoardRegistration kFlashUxrom{"flash-uxrom", &make_flash_uxrom, BoardFlash{0x80000, 0}};

}  // namespace

}  // namespace sim
