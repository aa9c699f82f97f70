// Whirlwind Manu's LH32 (mapper 125: Monty no Doki Doki Daisassou), a
// cartridge conversion of a disk game:
//   $6000-$7FFF  8 KiB PRG ROM bank, chosen by bits 0-3 of a write there
//                (mask $E000, "probably", says the page)
//   $8000, $A000 PRG ROM banks 12 and 13, fixed
//   $C000-$DFFF  8 KiB of PRG RAM
//   $E000-$FFFF  PRG ROM bank 15, fixed
// 8 KiB of CHR RAM; mirroring soldered (vertical). The bank register powers
// on as 0.
#include <array>

#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class WhirlwindLh32 : public CartBoard {
public:
    explicit WhirlwindLh32(const CartImage& image) : CartBoard(image, 0) {}

    uint8_t cpu_read(uint16_t addr) override
    {
        if ((addr & 0xE000) == 0xC000)
            return work_ram_[addr & 0x1FFF];
        return CartBoard::cpu_read(addr);
    }

    void cpu_write(uint16_t addr, uint8_t value, bool flash_we) override
    {
        if ((addr & 0xE000) == 0xC000)
            work_ram_[addr & 0x1FFF] = value;
        else
            CartBoard::cpu_write(addr, value, flash_we);
    }

protected:
    void reset_registers() override { bank_ = 0; }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if ((addr & 0xE000) == 0x6000)
            bank_ = value & 0x0F;
    }

    std::optional<uint8_t> read_low(uint16_t addr) override
    {
        if ((addr & 0xE000) != 0x6000)
            return std::nullopt;
        return prg_fetch(bank_ * 0x2000u + (addr & 0x1FFF));
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        static constexpr uint32_t kFixed[4] = {12, 13, 0, 15};
        return kFixed[(addr >> 13) & 3] * 0x2000u + (addr & 0x1FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFFu; }

private:
    uint8_t bank_ = 0;
    std::array<uint8_t, 0x2000> work_ram_{};
};

std::unique_ptr<Board> make_whirlwind_lh32(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<WhirlwindLh32>(image);
}

const BoardRegistration kWhirlwindLh32{"whirlwind-lh32", &make_whirlwind_lh32, {125}, {128 * kKiB, 0}};

}  // namespace

}  // namespace sim
