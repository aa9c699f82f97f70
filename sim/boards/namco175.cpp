// Namco 175 and Namco 340 boards (mapper 210, submappers 1 and 2): cut-down
// Namco 163s with twelve write-only registers, each on a $800-byte range:
//
//   $8000-$BFFF  eight 1 KiB CHR banks for PPU $0000-$1FFF, 8 bits each
//   $C000-$C7FF  Namco 175: bit 0 enables the 2 KiB of PRG RAM, which shows
//                four times over $6000-$7FFF (ignored on the 340)
//   $E000-$E7FF  bits 0-5: 8 KiB PRG bank at $8000; on the 340 bits 6-7
//                pick the mirroring (0 one-screen A, 1 vertical, 2 one-
//                screen B, 3 horizontal)
//   $E800-$EFFF  bits 0-5: 8 KiB PRG bank at $A000
//   $F000-$F7FF  bits 0-5: 8 KiB PRG bank at $C000
// $E000-$FFFF is the last 8 KiB of PRG. The 175's mirroring is soldered. No
// IRQ, no sound, no bus conflicts. The documentation gives no power-on state;
// every register starts at 0 here, so the RAM is disabled.
#include <array>

#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Namco175 : public CartBoard {
public:
    Namco175(const CartImage& image, bool namco340) : CartBoard(image, namco340 ? 0 : 0x800), n340_(namco340)
    {
    }

protected:
    void reset_registers() override
    {
        chr_.fill(0);
        prg_.fill(0);
        ram_enabled_ = false;
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        const unsigned range = (addr >> 11) & 0x0F;  // $8000: 0 ... $F800: 15
        if (range < 8)
            chr_[range] = value;
        else if (range == 8)
            ram_enabled_ = (value & 1) != 0;
        else if (range >= 12 && range <= 14)
            prg_[range - 12] = value;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const unsigned window = (addr >> 13) & 3;
        const uint32_t bank =
            window == 3 ? static_cast<uint32_t>(prg_size() / 0x2000 - 1) : prg_[window] & 0x3Fu;
        return bank * 0x2000u + (addr & 0x1FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        return chr_[(addr >> 10) & 7] * 0x400u + (addr & 0x3FF);
    }

    NametableLayout nametable_layout() const override
    {
        if (!n340_)
            return header_layout();
        static constexpr NametableLayout kLayouts[] = {
            NametableLayout::SingleLower, NametableLayout::Vertical, NametableLayout::SingleUpper,
            NametableLayout::Horizontal};
        return kLayouts[prg_[0] >> 6];
    }

    std::optional<uint32_t> ram_offset(uint16_t addr) const override
    {
        if (!ram_enabled_)
            return std::nullopt;
        return static_cast<uint32_t>(addr & 0x7FF);
    }

private:
    bool n340_;
    std::array<uint8_t, 8> chr_{};
    std::array<uint8_t, 3> prg_{};
    bool ram_enabled_ = false;
};

std::unique_ptr<Board> make_namco175(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Namco175>(image, false);
}

std::unique_ptr<Board> make_namco340(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Namco175>(image, true);
}

const BoardRegistration kNamco175{"namco175", &make_namco175, {210}, {512 * kKiB, 256 * kKiB}};
const BoardRegistration kNamco340{"namco340", &make_namco340, {}, {512 * kKiB, 256 * kKiB}};

}  // namespace

}  // namespace sim
