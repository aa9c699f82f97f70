// Sunsoft-3 (mapper 67): Fantasy Zone II, Mito Koumon II. Registers in
// $8000-$FFFF decoded on A15-A11 (mask $F800), no bus conflicts:
//
//   $8800, $9800, $A800, $B800  the 2 KiB CHR banks at PPU $0000, $0800,
//                               $1000, $1800 (six pins: 128 KiB)
//   $C800, $D800                IRQ counter and its enable (not modelled)
//   $E800                       mirroring: 0 vertical, 1 horizontal,
//                               2 one-screen A, 3 one-screen B
//   $F800                       the 16 KiB PRG bank at $8000 (256 KiB)
//
// $C000-$FFFF holds the last PRG bank. No save RAM is fitted. All power on
// as 0, mirroring from the header until written.
#include "board_registry.h"
#include "cart_board.h"

#include <array>
#include <optional>

namespace sim {

namespace {

class Sunsoft3 : public CartBoard {
public:
    explicit Sunsoft3(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override
    {
        chr_.fill(0);
        prg_ = 0;
        mirroring_.reset();
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        switch (addr & 0xF800) {
        case 0x8800:
        case 0x9800:
        case 0xA800:
        case 0xB800:
            chr_[(addr >> 12) & 3] = value & 0x3F;
            break;
        case 0xE800:
            mirroring_ = value & 3;
            break;
        case 0xF800:
            prg_ = value & 0x0F;
            break;
        default:
            break;
        }
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t bank = addr < 0xC000 ? prg_ : static_cast<uint32_t>(prg_size() / 0x4000 - 1);
        return bank * 0x4000u + (addr & 0x3FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        return chr_[(addr >> 11) & 3] * 0x800u + (addr & 0x7FF);
    }

    NametableLayout nametable_layout() const override
    {
        if (!mirroring_)
            return header_layout();
        static const NametableLayout layouts[4] = {NametableLayout::Vertical, NametableLayout::Horizontal,
                                                   NametableLayout::SingleLower, NametableLayout::SingleUpper};
        return layouts[*mirroring_];
    }

private:
    std::array<uint8_t, 4> chr_{};
    uint8_t prg_ = 0;
    std::optional<uint8_t> mirroring_;
};

std::unique_ptr<Board> make_sunsoft3(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Sunsoft3>(image);
}

const BoardRegistration kSunsoft3{"sunsoft3", &make_sunsoft3, {67}, {256 * kKiB, 128 * kKiB}};

}  // namespace

}  // namespace sim
