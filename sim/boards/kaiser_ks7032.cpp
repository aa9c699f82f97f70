// Kaiser KS7032 (mapper 142), with the KS202 ASIC: Kaiser's ports of FDS
// games. Four switchable 8 KiB PRG windows and the last bank fixed:
//
//   $E000-$EFFF  bank select, bits 0-2: 1 $8000, 2 $A000, 3 $C000, 4 $6000;
//                6 and the unknown 0, 5, 7 make $F000 do nothing here
//   $F000-$FFFF  bank data, bits 0-3 (128 KiB)
//   $8000-$DFFF  the VRC3-like IRQ counter (not modelled)
//
// $E000-$FFFF is the last 8 KiB of PRG; $6000-$7FFF is PRG ROM, so there is
// no save RAM. CHR is 8 KiB of RAM. No bus conflicts. Registers power on as
// 0.
#include <array>

#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class KaiserKs7032 : public CartBoard {
public:
    explicit KaiserKs7032(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override
    {
        select_ = 0;
        banks_.fill(0);
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        if ((addr & 0xF000) == 0xE000)
            select_ = value & 0x07;
        else if ((addr & 0xF000) == 0xF000 && select_ >= 1 && select_ <= 4)
            banks_[select_ % 4] = value & 0x0F;  // $6000 in slot 0
    }

    std::optional<uint8_t> read_low(uint16_t addr) override
    {
        if (addr < 0x6000)
            return std::nullopt;
        return prg_fetch(banks_[0] * 0x2000u + (addr & 0x1FFF));
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const unsigned window = (addr >> 13) & 3;  // $8000: 0 ... $E000: 3
        const uint32_t bank =
            window == 3 ? static_cast<uint32_t>(prg_size() / 0x2000 - 1) : banks_[window + 1];
        return bank * 0x2000u + (addr & 0x1FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }

private:
    uint8_t select_ = 0;
    std::array<uint8_t, 4> banks_{};  // $6000, $8000, $A000, $C000
};

std::unique_ptr<Board> make_kaiser_ks7032(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<KaiserKs7032>(image);
}

const BoardRegistration kKaiserKs7032{"kaiser-ks7032", &make_kaiser_ks7032, {142}, {128 * kKiB, 8 * kKiB}};

}  // namespace

}  // namespace sim
