// Sunsoft-4 (mapper 68): After Burner, Maharaja, Nantettatte!! Baseball.
// Registers on A15-A12:
//
//   $8000-$BFFF  four 2 KiB CHR banks for PPU $0000, $0800, $1000, $1800
//   $C000-$DFFF  two 1 KiB CHR banks for ROM nametables (bit 7 forced)
//   $E000        bits 0-1 mirroring (vertical, horizontal, one-screen low,
//                one-screen high); bit 4 nametables from CHR ROM
//   $F000        bits 0-3 the 16 KiB PRG bank at $8000; bit 4 enables the
//                8 KiB PRG RAM at $6000-$7FFF
//
// $C000-$FFFF holds the last 16 KiB of PRG. No bus conflicts. Not modelled:
// the ROM nametables ($C000, $D000, $E000 bit 4) and Nantettatte!!
// Baseball's external ROM and licensing timer. The registers power on as 0,
// so the RAM is disabled.
#include <array>

#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Sunsoft4 : public CartBoard {
public:
    explicit Sunsoft4(const CartImage& image) : CartBoard(image, 0x2000) {}

protected:
    void reset_registers() override
    {
        chr_.fill(0);
        control_ = 0;
        prg_ = 0;
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        const unsigned reg = (addr >> 12) & 0x07;  // $8000: 0 ... $F000: 7
        if (reg < 4)
            chr_[reg] = value;
        else if (reg == 6)
            control_ = value;
        else if (reg == 7)
            prg_ = value;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t bank = addr < 0xC000 ? prg_ & 0x0Fu : static_cast<uint32_t>(prg_size() / 0x4000 - 1);
        return bank * 0x4000u + (addr & 0x3FFF);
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
        return kLayouts[control_ & 3];
    }

    std::optional<uint32_t> ram_offset(uint16_t addr) const override
    {
        if (!(prg_ & 0x10))
            return std::nullopt;
        return static_cast<uint32_t>(addr & 0x1FFF);
    }

private:
    std::array<uint8_t, 4> chr_{};
    uint8_t control_ = 0;
    uint8_t prg_ = 0;
};

std::unique_ptr<Board> make_sunsoft4(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Sunsoft4>(image);
}

const BoardRegistration kSunsoft4{"sunsoft4", &make_sunsoft4, {68}, {256 * kKiB, 512 * kKiB}};

}  // namespace

}  // namespace sim
