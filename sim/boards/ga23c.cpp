// GA23C multicarts (mapper 45; "Super 8-in-1" and other HIK carts): an MMC3
// clone whose PRG and CHR bank numbers are masked and ORed with four outer
// bank registers, so that each game sees a block of its own size.
//
// Outer registers, all behind $6000 (decoded on A15-A12 and A0): each write
// to an even address in $6000-$6FFF goes to the next register in turn, #0 to
// #3 and round again; a write to an odd address resets the turn to #0 and
// releases the lock.
//   #0  CHR-OR bits 0-7 (1 KiB bank number)
//   #1  PRG-OR bits 0-7 (8 KiB bank number)
//   #2  bits 0-3: how many CHR bits the MMC3 keeps ($F: 8, $E: 7 ... $8: 1,
//       $7-$0: none); bits 4-5: CHR-OR bits 8-9; bits 6-7: CHR-OR bits 10-11
//       and PRG-OR bits 8-9
//   #3  bits 0-5: PRG-AND, inverted ($00 keeps all six MMC3 bits, $3F none);
//       bit 6: lock (writes to $6000 no longer reach the registers)
// The MMC3 produces 6-bit PRG bank numbers (its fixed banks are $3E/$3F) and
// 8-bit CHR bank numbers before the mask. The registers work whatever the
// MMC3's RAM bits say; these boards carry no save RAM. Power-on: every
// outer register 0 (the whole 512 KiB to the MMC3, CHR masked to bank 0),
// the MMC3 as on TxROM. IRQ registers are accepted and ignored.
#include <array>

#include "board_registry.h"
#include "cart_board.h"
#include "mmc3_registers.h"

namespace sim {

namespace {

class Ga23c : public CartBoard {
public:
    explicit Ga23c(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override
    {
        mmc3_.power_on();
        outer_ = {};
        turn_ = 0;
    }

    void write_register(uint16_t addr, uint8_t value) override { mmc3_.write(addr, value); }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if ((addr & 0xF000) != 0x6000)
            return;
        if (addr & 1) {
            outer_[3] &= ~0x40;
            turn_ = 0;
            return;
        }
        if (outer_[3] & 0x40)
            return;
        outer_[turn_] = value;
        turn_ = (turn_ + 1) & 3;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        // The MMC3 sees a 512 KiB chip: its fixed banks are $3E and $3F.
        const uint32_t inner = mmc3_.prg_offset(addr, 0x80000) / 0x2000;
        const uint32_t keep = ~outer_[3] & 0x3Fu;
        const uint32_t bank = (inner & keep) | outer_[1] | (outer_[2] >> 6) << 8;
        return bank * 0x2000 + (addr & 0x1FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        const uint32_t inner = mmc3_.chr_offset(addr) / 0x400;
        const unsigned size = outer_[2] & 0x0F;
        const uint32_t keep = size >= 8 ? 0xFFu >> (15 - size) : 0;
        const uint32_t bank = (inner & keep) | outer_[0] | ((outer_[2] >> 4) & 0x0Fu) << 8;
        return bank * 0x400 + (addr & 0x3FF);
    }

    NametableLayout nametable_layout() const override { return mmc3_.layout(header_layout()); }

private:
    Mmc3Registers mmc3_;
    std::array<uint8_t, 4> outer_{};
    unsigned turn_ = 0;
};

std::unique_ptr<Board> make_ga23c(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Ga23c>(image);
}

const BoardRegistration kGa23c{"ga23c", &make_ga23c, {45}, {8192 * kKiB, 4096 * kKiB}};

}  // namespace

}  // namespace sim
