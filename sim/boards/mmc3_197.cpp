// Mapper 197: an MMC3 clone wired for 512 KiB of CHR by making its CHR banks
// twice as large (Kasheng's hacks of mapper 90 and 91 games: Super Fighter
// III, Mortal Kombat III Special, 1995 Super 2-in-1). PPU A10 goes straight
// to CHR-ROM A10 and the MMC3's CHR A10-A17 to CHR-ROM A11-A18; the MMC3
// sees PPU A11 on its PA10, PPU A12 on PA12, and on PA11 by submapper:
//   0  ground: R0 a 4 KiB bank at $0000, R2/R3 2 KiB at $1000/$1800
//   1  Vcc:    R1 a 4 KiB bank at $0000, R4/R5 2 KiB at $1000/$1800
//   2  PPU A11: R0 (even) and R1 (odd) 2 KiB at $0000/$0800, R2 and R5
//      2 KiB at $1000/$1800
//   3  as 0, with a register at $6000-$7FFF (mask $E000) through the
//      MMC3's WRAM interface (so only while $A001 enables and does not
//      protect it): bit 3 set makes PRG A17 bit 0 (128 KiB halves)
// PRG, mirroring (and the IRQ, not modelled) as on the MMC3. No save RAM.
// `mmc3-197` takes the submapper from the header; `mmc3-197-sub1` ...
// `-sub3` by name.
#include "board_registry.h"
#include "mmc3_board.h"

namespace sim {

namespace {

class Mmc3Board197 : public Mmc3Board<CartBoard> {
public:
    Mmc3Board197(const CartImage& image, int submapper) : Mmc3Board(image, 0), submapper_(submapper) {}

protected:
    size_t prg_bytes() const override { return prg_size(); }

    void reset_registers() override
    {
        Mmc3Board::reset_registers();
        outer_ = 0;
    }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if (submapper_ == 3 && addr >= 0x6000 && Mmc3Board::ram_offset(addr) && Mmc3Board::ram_writable())
            outer_ = value;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t offset = Mmc3Board::prg_offset(addr);
        if (submapper_ != 3 || !(outer_ & 0x08))
            return offset;
        return (offset & 0x1FFFF) | (outer_ & 1u) << 17;
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        const bool a11 = addr & 0x0800;
        bool pa11 = false;
        if (submapper_ == 1)
            pa11 = true;
        else if (submapper_ == 2)
            pa11 = a11;
        const uint16_t seen =
            static_cast<uint16_t>((addr & 0x1000) | (pa11 ? 0x0800 : 0) | (a11 ? 0x0400 : 0));
        const uint32_t mmc3_bank = Mmc3Board::chr_offset(seen) >> 10;
        return mmc3_bank << 11 | (addr & 0x07FF);
    }

    std::optional<uint32_t> ram_offset(uint16_t) const override { return std::nullopt; }

private:
    const int submapper_;
    uint8_t outer_ = 0;
};

std::unique_ptr<Board> make_mmc3_197(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Mmc3Board197>(image, image.submapper <= 3 ? image.submapper : 0);
}

template <int submapper> std::unique_ptr<Board> make_mmc3_197_sub(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Mmc3Board197>(image, submapper);
}

const BoardRegistration kMmc3197{"mmc3-197", &make_mmc3_197, {197}, {2048 * kKiB, 512 * kKiB}};
const BoardRegistration kMmc3197Sub1{"mmc3-197-sub1", &make_mmc3_197_sub<1>, {}, {2048 * kKiB, 512 * kKiB}};
const BoardRegistration kMmc3197Sub2{"mmc3-197-sub2", &make_mmc3_197_sub<2>, {}, {2048 * kKiB, 512 * kKiB}};
const BoardRegistration kMmc3197Sub3{"mmc3-197-sub3", &make_mmc3_197_sub<3>, {}, {2048 * kKiB, 512 * kKiB}};

}  // namespace

}  // namespace sim
