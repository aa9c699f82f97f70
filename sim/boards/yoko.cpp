// UNL-YOKO (mapper 264: Yoko Soft's Mortal Kombat II/V Pro, Master Fighter
// VI'). Registers mirrored across $8000-$FFFF by the mask $8C17:
//
//   $8000  .... OPPp  the outer bank: p the 16 KiB bank's bit 0 (mode 0),
//                     P the 32 KiB bank (modes 0 and 1), O PRG A17 (all)
//   $8400  ID.B B.MM  MM: mirroring (V, H, one-screen 0, 1); BB: PRG mode
//                     (0: 16 KiB from $8000 at $8000, the last 16 KiB at
//                     $C000; 1: 32 KiB, $8000 shifted right; 2, 3: four
//                     8 KiB banks from $8C00-$8C03 with O as their bit 4)
//   $8C00-3 .... PPPP the inner 8 KiB banks
//   $8C10, $8C11, $8C16, $8C17  the 2 KiB CHR banks at $0000, $0800,
//                     $1000, $1800
//
// Up to 256 KiB PRG, 512 KiB CHR. $5000 reads the DIP switch in bits 0-1
// (0 here) and $5400-$5403 are four bytes of scratch RAM (masks $D400 and
// $D403 as the documentation guesses them). The IRQ counter is not
// modelled. The power-on state is not known; everything starts at 0.
#include <array>

#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Yoko : public CartBoard {
public:
    explicit Yoko(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override
    {
        outer_ = mode_ = 0;
        inner_ = {};
        chr_ = {};
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        const uint16_t reg = addr & 0x8C17;
        if (reg == 0x8000)
            outer_ = value;
        else if (reg == 0x8400)
            mode_ = value;
        else if (reg >= 0x8C00 && reg <= 0x8C03)
            inner_[reg & 3] = value & 0x0F;
        else if (reg == 0x8C10 || reg == 0x8C11)
            chr_[reg & 1] = value;
        else if (reg == 0x8C16 || reg == 0x8C17)
            chr_[2 + (reg & 1)] = value;
    }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if ((addr & 0xD400) == 0x5400)
            scratch_[addr & 3] = value;
    }

    std::optional<uint8_t> read_low(uint16_t addr) override
    {
        if ((addr & 0xD400) == 0x5400)
            return scratch_[addr & 3];
        if ((addr & 0xD400) == 0x5000)
            return static_cast<uint8_t>(open_bus(addr) & 0xFC);
        return std::nullopt;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        switch ((mode_ >> 3) & 3) {
        case 0:
            if (addr >= 0xC000)
                return static_cast<uint32_t>(prg_size() - 0x4000 + (addr & 0x3FFF));
            return (outer_ & 0x0Fu) * 0x4000 + (addr & 0x3FFF);
        case 1:
            return ((outer_ >> 1) & 7u) * 0x8000 + (addr & 0x7FFF);
        default:
            return (inner_[(addr >> 13) & 3] | (outer_ & 0x08u) << 1) * 0x2000 + (addr & 0x1FFF);
        }
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        return chr_[(addr >> 11) & 3] * 0x800u + (addr & 0x7FF);
    }

    NametableLayout nametable_layout() const override
    {
        static constexpr NametableLayout kLayouts[] = {NametableLayout::Vertical, NametableLayout::Horizontal,
                                                       NametableLayout::SingleLower,
                                                       NametableLayout::SingleUpper};
        return kLayouts[mode_ & 3];
    }

private:
    uint8_t outer_ = 0;
    uint8_t mode_ = 0;
    std::array<uint8_t, 4> inner_{};
    std::array<uint8_t, 4> chr_{};
    std::array<uint8_t, 4> scratch_{};
};

std::unique_ptr<Board> make_yoko(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Yoko>(image);
}

const BoardRegistration kYoko{"yoko", &make_yoko, {264}, {256 * kKiB, 512 * kKiB}};

}  // namespace

}  // namespace sim
