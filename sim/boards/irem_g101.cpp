// Irem G-101 (mapper 32): two switchable 8 KiB PRG banks and the last two
// fixed, eight 1 KiB CHR banks. Registers in $8000-$BFFF, decoded with mask
// $F007:
//   $8000  PRG bank (5 bits): at $8000 in mode 0, at $C000 in mode 1
//   $9000  bit 0 mirroring (0 vertical, 1 horizontal), bit 1 PRG mode; mode
//          1 puts the second-last bank at $8000
//   $A000  PRG bank (5 bits) at $A000
//   $B000-$B007  1 KiB CHR banks at PPU $0000-$1C00 (8 bits)
// $E000 always holds the last bank. The Major League board (`g101-major-league`)
// ignores $9000 altogether and has single-screen mirroring wired. No PRG RAM,
// no IRQ; power-on state is not documented, so everything starts at 0.
#include "board_registry.h"
#include "cart_board.h"
#include "swappable_prg.h"

namespace sim {

namespace {

class IremG101 : public CartBoard {
public:
    IremG101(const CartImage& image, bool major_league) : CartBoard(image, 0), major_league_(major_league) {}

protected:
    void reset_registers() override
    {
        prg_[0] = prg_[1] = 0;
        control_ = 0;
        std::fill(std::begin(chr_), std::end(chr_), 0);
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        if (addr >= 0xC000)
            return;
        switch (addr & 0xF000) {
        case 0x8000:
            prg_[0] = value & 0x1F;
            break;
        case 0x9000:
            if (!major_league_)
                control_ = value & 0x03;
            break;
        case 0xA000:
            prg_[1] = value & 0x1F;
            break;
        default:
            chr_[addr & 0x07] = value;
            break;
        }
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        return swappable_prg_offset(addr, prg_size(), prg_[0], prg_[1], (control_ & 0x02) != 0);
    }

    uint32_t chr_offset(uint16_t addr) const override { return chr_[addr >> 10] * 0x400u + (addr & 0x3FF); }

    NametableLayout nametable_layout() const override
    {
        if (major_league_)
            return NametableLayout::SingleUpper;
        return (control_ & 1) ? NametableLayout::Horizontal : NametableLayout::Vertical;
    }

private:
    const bool major_league_;
    uint8_t prg_[2] = {};
    uint8_t control_ = 0;
    uint8_t chr_[8] = {};
};

std::unique_ptr<Board> make_g101(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<IremG101>(image, false);
}

std::unique_ptr<Board> make_g101_major_league(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<IremG101>(image, true);
}

const BoardRegistration kIremG101{"g101", &make_g101, {32}, {256 * kKiB, 256 * kKiB}};
const BoardRegistration kIremG101MajorLeague{
    "g101-major-league", &make_g101_major_league, {}, {256 * kKiB, 256 * kKiB}};

}  // namespace

}  // namespace sim
