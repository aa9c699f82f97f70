// The G0151-1 board of Fengshenbang (mapper 246): eight registers at
// $6000-$6007 (the address & $FFE4 tells them apart; A4-A3 are not
// decoded), written with the data bus:
//
//   $6000-$6003  the 8 KiB PRG bank (6 bits, 512 KiB) at $8000, $A000,
//                $C000, $E000; $6003 powers on as $FF, the others as 0
//   $6004-$6007  the 2 KiB CHR bank (8 bits, 512 KiB) at PPU $0000, $0800,
//                $1000, $1800
//
// Reads of $FFE4-$FFE7, $FFEC-$FFEF, $FFF4-$FFF7 and $FFFC-$FFFF force PRG
// A17 high, as if $6003 had bit 4 set (the vectors). 2 KiB of battery RAM
// at $6800-$6FFF, always on; the rest of $6000-$7FFF is open bus. Mirroring
// is soldered (the header's).
#include <array>

#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class G0151Board : public CartBoard {
public:
    explicit G0151Board(const CartImage& image) : CartBoard(image, 2 * kKiB) {}

protected:
    void reset_registers() override
    {
        prg_ = {0, 0, 0, 0xFF};
        chr_ = {};
    }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if ((addr & 0xFFE0) != 0x6000)
            return;
        if (addr & 0x04)
            chr_[addr & 3] = value;
        else
            prg_[addr & 3] = value & 0x3F;
    }

    std::optional<uint32_t> ram_offset(uint16_t addr) const override
    {
        if (addr < 0x6800 || addr >= 0x7000)
            return std::nullopt;
        return static_cast<uint32_t>(addr & 0x07FF);
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        uint32_t bank = prg_[(addr >> 13) & 3];
        if ((addr & 0xFFE4) == 0xFFE4)
            bank |= 0x10;
        return bank * 0x2000u + (addr & 0x1FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        return chr_[(addr >> 11) & 3] * 0x800u + (addr & 0x07FF);
    }

private:
    std::array<uint8_t, 4> prg_{};
    std::array<uint8_t, 4> chr_{};
};

std::unique_ptr<Board> make_g0151(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<G0151Board>(image);
}

const BoardRegistration kG0151{"g0151-1", &make_g0151, {246}, {512 * kKiB, 512 * kKiB}};

}  // namespace

}  // namespace sim
