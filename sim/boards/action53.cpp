// The Action 53 multicart mapper (mapper 28): discrete boards simulated in a
// CPLD, with a supervisor's outer bank around each game.
//
// A write to $5000-$5FFF selects a register (bits 7 and 0: $00, $01, $80,
// $81); a write to $8000-$FFFF loads the selected one. No bus conflicts.
//   $00  CHR RAM A14-A13 (bits 0-1); bit 4 as below
//   $01  inner PRG bank (bits 0-3); bit 4 as below
//   $80  bits 0-1 mirroring: 0/1 single screen (lower/upper), 2 vertical,
//        3 horizontal; bits 2-3 PRG mode: 0/1 32 KiB, 2 $8000 fixed, 3 $C000
//        fixed; bits 4-5 outer bank size 32/64/128/256 KiB
//   $81  outer PRG bank, PRG A22-A15
// While the mirroring is single screen, bit 4 of a $00 or $01 write is its
// bit 0. A fixed 16 KiB half passes the outer bank through whole: bank
// oooooooo0 at $8000 (mode 2), oooooooo1 at $C000 (mode 3).
//
// Power-on state is unspecified but for the last 16 KiB at $C000: modelled
// as mode $0C with outer bank $FF and inner bank $0F. No save RAM.
#include <array>

#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Action53 : public CartBoard {
public:
    explicit Action53(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override
    {
        select_ = 0;
        chr_ = 0;
        inner_ = 0x0F;
        mode_ = 0x0C;
        outer_ = 0xFF;
    }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if (addr >= 0x5000 && addr < 0x6000)
            select_ = value & 0x81;
    }

    void write_register(uint16_t, uint8_t value) override
    {
        switch (select_) {
        case 0x00:
            chr_ = value & 3;
            single_screen_bit(value);
            break;
        case 0x01:
            inner_ = value & 0x0F;
            single_screen_bit(value);
            break;
        case 0x80:
            mode_ = value & 0x3F;
            break;
        default:
            outer_ = value;
            break;
        }
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        return bank_16k(addr >= 0xC000) * 0x4000 + (addr & 0x3FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return chr_ * 0x2000u + (addr & 0x1FFF); }

    NametableLayout nametable_layout() const override
    {
        static constexpr NametableLayout kLayouts[4] = {
            NametableLayout::SingleLower, NametableLayout::SingleUpper, NametableLayout::Vertical,
            NametableLayout::Horizontal};
        return kLayouts[mode_ & 3];
    }

private:
    void single_screen_bit(uint8_t value)
    {
        if (!(mode_ & 2))
            mode_ = static_cast<uint8_t>((mode_ & ~1) | ((value >> 4) & 1));
    }

    // The 16 KiB bank of the lower (0) or upper (1) half of $8000-$FFFF.
    uint32_t bank_16k(unsigned half) const
    {
        const unsigned prg_mode = (mode_ >> 2) & 3;
        const unsigned size = (mode_ >> 4) & 3;
        const uint32_t outer = uint32_t{outer_} << 1;
        if (prg_mode < 2) {
            const uint32_t inner_mask = (2u << size) - 2;  // inner bits above A14
            return (outer & ~inner_mask) | ((uint32_t{inner_} << 1) & inner_mask) | half;
        }
        const unsigned fixed_half = prg_mode == 2 ? 0 : 1;
        if (half == fixed_half)
            return outer | fixed_half;
        const uint32_t inner_mask = (2u << size) - 1;
        return (outer & ~inner_mask) | (inner_ & inner_mask);
    }

    uint8_t select_ = 0;
    uint8_t chr_ = 0;
    uint8_t inner_ = 0;
    uint8_t mode_ = 0;
    uint8_t outer_ = 0;
};

std::unique_ptr<Board> make_action53(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Action53>(image);
}

const BoardRegistration kAction53{"action53", &make_action53, {28}, {8192 * kKiB, 32 * kKiB}};

}  // namespace

}  // namespace sim
