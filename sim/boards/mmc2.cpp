// MMC2: PNROM and PEEOROM (mapper 9). PRG: an 8 KiB bank at $8000 ($A000,
// 4 bits) and the last three banks fixed at $A000-$FFFF, 128 KiB at most.
// CHR: each pattern table has two 4 KiB banks (5 bits each) and a latch
// that picks between them; the latch follows the PPU's own fetches:
//   $B000 bank of PPU $0000-$0FFF while latch 0 is $FD, $C000 while $FE
//   $D000 bank of PPU $1000-$1FFF while latch 1 is $FD, $E000 while $FE
//   $F000 bit 0 mirroring (0 vertical, 1 horizontal)
// A read of $0FD8 sets latch 0 to $FD and of $0FE8 to $FE; reads of
// $1FD8-$1FDF and $1FE8-$1FEF do the same for latch 1. The latch changes
// after the byte is fetched. Every register decodes on A15-A12 only; no bus
// conflicts, no PRG RAM (the PlayChoice version's is not modelled). The
// power-on state of the latches is not documented: they start at $FE here.
//
// MMC4: FJROM and FKROM (mapper 10). The same CHR registers and latches,
// with latch 0 set by the ranges $0FD8-$0FDF and $0FE8-$0FEF as latch 1 is;
// PRG a 16 KiB bank at $8000 ($A000, 4 bits: 256 KiB) with the last 16 KiB
// fixed at $C000; 8 KiB of PRG RAM at $6000-$7FFF, always enabled.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Mmc2 : public CartBoard {
public:
    Mmc2(const CartImage& image, bool mmc4) : CartBoard(image, mmc4 ? 0x2000 : 0), mmc4_(mmc4) {}

    uint8_t ppu_read(uint16_t addr) override
    {
        const uint8_t value = CartBoard::ppu_read(addr);
        addr &= 0x3FFF;
        const uint16_t latch0 = mmc4_ ? addr & 0xFFF8 : addr;
        if (latch0 == 0x0FD8)
            latch_[0] = 0xFD;
        else if (latch0 == 0x0FE8)
            latch_[0] = 0xFE;
        else if ((addr & 0xFFF8) == 0x1FD8)
            latch_[1] = 0xFD;
        else if ((addr & 0xFFF8) == 0x1FE8)
            latch_[1] = 0xFE;
        return value;
    }

protected:
    void reset_registers() override
    {
        prg_ = 0;
        std::fill(std::begin(chr_), std::end(chr_), 0);
        latch_[0] = latch_[1] = 0xFE;
        horizontal_ = false;
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        switch (addr >> 12) {
        case 0xA:
            prg_ = value & 0x0F;
            break;
        case 0xB:
        case 0xC:
        case 0xD:
        case 0xE:
            chr_[(addr >> 12) - 0xB] = value & 0x1F;
            break;
        case 0xF:
            horizontal_ = value & 1;
            break;
        default:
            break;
        }
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        if (mmc4_) {
            const uint32_t bank = addr < 0xC000 ? prg_ : static_cast<uint32_t>(prg_size() / 0x4000 - 1);
            return bank * 0x4000u + (addr & 0x3FFF);
        }
        const uint32_t banks = static_cast<uint32_t>(prg_size() / 0x2000);
        const uint32_t window = (addr - 0x8000u) >> 13;
        const uint32_t bank = window == 0 ? prg_ : banks - 4 + window;
        return bank * 0x2000u + (addr & 0x1FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        const unsigned half = addr >> 12;
        const unsigned reg = half * 2 + (latch_[half] == 0xFE ? 1 : 0);
        return chr_[reg] * 0x1000u + (addr & 0x0FFF);
    }

    NametableLayout nametable_layout() const override
    {
        return horizontal_ ? NametableLayout::Horizontal : NametableLayout::Vertical;
    }

private:
    bool mmc4_;
    uint8_t prg_ = 0;
    uint8_t chr_[4] = {};
    uint8_t latch_[2] = {0xFE, 0xFE};
    bool horizontal_ = false;
};

std::unique_ptr<Board> make_mmc2(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Mmc2>(image, false);
}

std::unique_ptr<Board> make_mmc4(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Mmc2>(image, true);
}

const BoardRegistration kMmc2{"pxrom", &make_mmc2, {9}, {128 * kKiB, 128 * kKiB}};
const BoardRegistration kMmc4{"fxrom", &make_mmc4, {10}, {256 * kKiB, 128 * kKiB}};

}  // namespace

}  // namespace sim
