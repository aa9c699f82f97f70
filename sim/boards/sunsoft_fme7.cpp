// Sunsoft FME-7, 5A and 5B boards (mapper 69: JLROM, JSROM and the
// Famicom boards). The three chips bank alike; the 5B adds sound.
//
// Two registers: the command at $8000-$9FFF (bits 0-3), its parameter at
// $A000-$BFFF, both decoded on A15-A13. The parameter goes to the register
// the command names:
//   0-7  1 KiB CHR banks for PPU $0000-$1FFF (8 bits)
//   8    $6000-$7FFF: bits 0-5 an 8 KiB PRG ROM bank, or with bit 6 set the
//        8 KiB save RAM, which answers only while bit 7 is set too (open
//        bus otherwise)
//   9-B  8 KiB PRG banks at $8000, $A000, $C000 (bits 0-5; 512 KiB)
//   C    mirroring: vertical, horizontal, single screen lower, upper
//   D-F  IRQ counter (not modelled)
// $E000-$FFFF is the last 8 KiB of PRG, always. No bus conflicts. The 5B's
// sound registers at $C000-$FFFF are not modelled either. The documentation
// gives no power-on state: every register starts at 0, which puts PRG bank
// 0 at $6000 and leaves the RAM off.
#include <array>

#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class SunsoftFme7 : public CartBoard {
public:
    explicit SunsoftFme7(const CartImage& image) : CartBoard(image, 0x2000) {}

protected:
    void reset_registers() override
    {
        command_ = 0;
        registers_.fill(0);
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        switch (addr & 0xE000) {
        case 0x8000:
            command_ = value & 0x0F;
            break;
        case 0xA000:
            registers_[command_] = value;
            break;
        default:
            break;  // 5B sound
        }
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        if (addr >= 0xE000)
            return static_cast<uint32_t>(prg_size() - 0x2000) + (addr & 0x1FFF);
        return prg_bank(registers_[9 + ((addr - 0x8000) >> 13)]) + (addr & 0x1FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        return registers_[addr >> 10] * 0x400u + (addr & 0x3FF);
    }

    NametableLayout nametable_layout() const override
    {
        static const NametableLayout layouts[] = {NametableLayout::Vertical, NametableLayout::Horizontal,
                                                  NametableLayout::SingleLower, NametableLayout::SingleUpper};
        return layouts[registers_[12] & 3];
    }

    // PRG ROM at $6000 when register 8 selects it.
    std::optional<uint8_t> read_low(uint16_t addr) override
    {
        if (addr < 0x6000 || ram_selected())
            return std::nullopt;
        return prg_fetch(prg_bank(registers_[8]) + (addr & 0x1FFF));
    }

    std::optional<uint32_t> ram_offset(uint16_t addr) const override
    {
        if (!ram_selected() || !(registers_[8] & 0x80))
            return std::nullopt;
        return static_cast<uint32_t>(addr & 0x1FFF);
    }

private:
    static uint32_t prg_bank(uint8_t value) { return (value & 0x3Fu) * 0x2000u; }
    bool ram_selected() const { return registers_[8] & 0x40; }

    uint8_t command_ = 0;
    std::array<uint8_t, 16> registers_{};
};

std::unique_ptr<Board> make_sunsoft_fme7(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<SunsoftFme7>(image);
}

const BoardRegistration kSunsoftFme7{"sunsoft-fme7", &make_sunsoft_fme7, {69}, {512 * kKiB, 256 * kKiB}};

}  // namespace

}  // namespace sim
