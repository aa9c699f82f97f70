// Waixing's F003 board (mapper 245): an MMC3 clone with 8 KiB of battery
// WRAM and 8 KiB of unbanked CHR RAM, whose CHR address outputs serve the
// PRG instead. The MMC3's PPU A12 input is grounded, so only R0/R1 (CHR
// A12 inversion off) or R2-R5 (on) are ever in use, picked by PPU A11-A10
// as usual; the MMC3's CHR A11 output is PRG A19, the 512 KiB half of a
// 1 MiB PRG ROM for all of $8000-$FFFF. The PPU address the MMC3 sees
// while the CPU reads is the last one the PPU put on the bus. CHR RAM sees
// PPU A12-A0 directly. Everything else is the MMC3's.
#include <algorithm>

#include "board_registry.h"
#include "mmc3_board.h"

namespace sim {

namespace {

constexpr uint32_t kHalf = 512 * kKiB;

class WaixingF003 : public Mmc3Board<CartBoard> {
public:
    explicit WaixingF003(const CartImage& image) : Mmc3Board(image, 8 * kKiB) {}

    uint8_t ppu_read(uint16_t addr) override
    {
        ppu_address_ = addr;
        return Mmc3Board::ppu_read(addr);
    }

    void ppu_write(uint16_t addr, uint8_t value) override
    {
        ppu_address_ = addr;
        Mmc3Board::ppu_write(addr, value);
    }

protected:
    size_t prg_bytes() const override { return std::min<size_t>(prg_size(), kHalf); }

    void reset_registers() override
    {
        Mmc3Board::reset_registers();
        ppu_address_ = 0;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t chr_bank = Mmc3Board::chr_offset(ppu_address_ & 0x0C00) >> 10;
        return ((chr_bank >> 1) & 1u) * kHalf + Mmc3Board::prg_offset(addr);
    }

    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }

private:
    uint16_t ppu_address_ = 0;
};

std::unique_ptr<Board> make_waixing_f003(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<WaixingF003>(image);
}

const BoardRegistration kWaixingF003{"waixing-f003", &make_waixing_f003, {245}, {2 * kHalf, 0}};

}  // namespace

}  // namespace sim
