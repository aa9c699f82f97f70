// Jaleco JF-17 (mapper 72) and JF-19 (mapper 92): a 74161 takes the top four
// data bits of a write to $8000-$FFFF (with bus conflicts, the PRG ROM
// driving the bus too), and its two top outputs clock two 74174s that take
// the low four data bits of that same write on a rising edge:
//
//   bit 7  PRG: on 0 -> 1 the low bits become the 16 KiB PRG bank
//   bit 6  CHR: on 0 -> 1 the low bits become the 8 KiB CHR bank
//   bits 5-4  the speech chip's /RESET and /START (not modelled)
//
// JF-17 switches $8000-$BFFF and fixes the last bank at $C000; JF-19 fixes
// the first bank at $8000 and switches $C000-$FFFF. A value that keeps a
// bit at 1 loads nothing: software writes the bank with the bit set after a
// write that cleared it. Mirroring is soldered. All power on as 0.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class JalecoJf17 : public CartBoard {
public:
    JalecoJf17(const CartImage& image, bool high_window) : CartBoard(image, 0), high_window_(high_window) {}

protected:
    void reset_registers() override
    {
        control_ = 0;
        prg_ = 0;
        chr_ = 0;
    }

    void write_register(uint16_t, uint8_t value) override
    {
        const uint8_t rising = static_cast<uint8_t>(value & ~control_);
        if (rising & 0x80)
            prg_ = value & 0x0F;
        if (rising & 0x40)
            chr_ = value & 0x0F;
        control_ = value & 0xF0;
    }

    bool has_bus_conflicts() const override { return true; }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t last = static_cast<uint32_t>(prg_size() / 0x4000 - 1);
        const bool switched = high_window_ ? addr >= 0xC000 : addr < 0xC000;
        const uint32_t fixed = high_window_ ? 0 : last;
        return (switched ? prg_ : fixed) * 0x4000u + (addr & 0x3FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return chr_ * 0x2000u + (addr & 0x1FFF); }

private:
    bool high_window_;
    uint8_t control_ = 0;
    uint8_t prg_ = 0;
    uint8_t chr_ = 0;
};

std::unique_ptr<Board> make_jf17(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<JalecoJf17>(image, false);
}

std::unique_ptr<Board> make_jf19(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<JalecoJf17>(image, true);
}

// The JF-17 games use three PRG bank bits (128 KiB); the fourth is wired on
// the JF-19 (256 KiB). CHR: four bits, 128 KiB, on both.
const BoardRegistration kJf17{"jaleco-jf17", &make_jf17, {72}, {128 * kKiB, 128 * kKiB}};
const BoardRegistration kJf19{"jaleco-jf19", &make_jf19, {92}, {256 * kKiB, 128 * kKiB}};

}  // namespace

}  // namespace sim
