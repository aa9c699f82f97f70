// The Camerica/Codemasters boards of mapper 71: BF9093 (most games) and
// BF9097 (the one game with software-chosen mirroring). UNROM-like: a 16 KiB
// PRG bank at $8000-$BFFF, the last 16 KiB fixed at $C000-$FFFF, 8 KiB of
// unbanked CHR RAM.
//
//   $C000-$FFFF  bank select: BF9093 keeps bits 0-3 (256 KiB), BF9097 bits
//                0-2 (128 KiB)
//   $8000-$9FFF  BF9097 only: bit 4 picks the nametable page shown on all
//                four screens; the BF9093 ignores writes below $C000
//
// The chips decode CPU A14 and A13 (and A0 for the lockout-defeat latch at
// $E000-$FFFF, which the simulator has no use for). The ROM is kept off the
// bus during writes: no bus conflicts. The BF9093's mirroring is soldered,
// as the header says. No save RAM. Registers power on as 0.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Bf909x : public CartBoard {
public:
    Bf909x(const CartImage& image, bool bf9097) : CartBoard(image, 0), bf9097_(bf9097) {}

protected:
    void reset_registers() override
    {
        bank_ = 0;
        page_ = 0;
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        if (addr >= 0xC000)
            bank_ = value & (bf9097_ ? 0x07 : 0x0F);
        else if (bf9097_ && addr < 0xA000)
            page_ = (value >> 4) & 1;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t last = static_cast<uint32_t>(prg_size() / 0x4000 - 1);
        return (addr >= 0xC000 ? last : bank_) * 0x4000u + (addr & 0x3FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }

    NametableLayout nametable_layout() const override
    {
        if (!bf9097_)
            return header_layout();
        return page_ ? NametableLayout::SingleUpper : NametableLayout::SingleLower;
    }

private:
    bool bf9097_;
    uint8_t bank_ = 0;
    uint8_t page_ = 0;
};

std::unique_ptr<Board> make_bf9093(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Bf909x>(image, false);
}

std::unique_ptr<Board> make_bf9097(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Bf909x>(image, true);
}

const BoardRegistration kBf9093{"bf9093", &make_bf9093, {71}, {256 * kKiB, 8 * kKiB}};
const BoardRegistration kBf9097{"bf9097", &make_bf9097, {}, {128 * kKiB, 8 * kKiB}};

}  // namespace

}  // namespace sim
