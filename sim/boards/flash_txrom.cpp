// The MMC3-style rewritable board: MMC3 banking over a 512 KiB PRG flash and
// a 256 KiB CHR flash, with 8 KiB save RAM as on TxROM.
//
// The MMC3 sees flash cycles like any CPU write, so a script picks unlock
// and program addresses whose register side effects are harmless. The chip
// decodes only A10-A0 of a command address, so $E555/$E2AA (or the default
// $D555/$AAAA) unlock it whatever banks are selected, touching only the IRQ
// and mirroring registers; data is best written through $A000-$FFFF, as
// $8000-$9FFF would also load the bank select and bank data registers.
#include "board_makers.h"
#include "flash_cart_board.h"
#include "mmc3_registers.h"

namespace sim {

namespace {

const FlashChipModel kPrgFlash{0xBF, 0xB7, 0x80000, 0x1000};
const FlashChipModel kChrFlash{0xBF, 0xB6, 0x40000, 0x1000};

class FlashTxrom : public FlashCartBoard {
public:
    FlashTxrom(const CartImage& image, const BoardOptions& options)
        : FlashCartBoard(image, 0x2000, kPrgFlash, kChrFlash, options) {}

protected:
    void reset_registers() override { mmc3_.power_on(); }
    void write_register(uint16_t addr, uint8_t value) override { mmc3_.write(addr, value); }
    uint32_t prg_offset(uint16_t addr) const override { return mmc3_.prg_offset(addr, prg_flash_bytes()); }
    uint32_t chr_offset(uint16_t addr) const override { return mmc3_.chr_offset(addr); }
    NametableLayout nametable_layout() const override { return mmc3_.layout(header_layout()); }
    std::optional<uint32_t> ram_offset(uint16_t addr) const override {
        if (!mmc3_.ram_enabled()) return std::nullopt;
        return static_cast<uint32_t>(addr & 0x1FFF);
    }
    bool ram_writable() const override { return mmc3_.ram_writable(); }

private:
    Mmc3Registers mmc3_;
};

}  // namespace

std::unique_ptr<Board> make_flash_txrom(const CartImage& image, const BoardOptions& options) {
    return std::make_unique<FlashTxrom>(image, options);
}

}  // namespace sim
