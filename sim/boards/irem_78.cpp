// Mapper 78: Irem's Holy Diver and Jaleco's Uchuusen - Cosmo Carrier, a
// UNROM and a CNROM in one 8-bit latch (two 74HC161) anywhere in
// $8000-$FFFF, CCCC MPPP:
//   PPP   16 KiB PRG bank at $8000-$BFFF; the last bank is fixed at $C000
//   M     mirroring: Holy Diver (`holy-diver`, NES 2.0 submapper 3) 0
//         horizontal, 1 vertical; Cosmo Carrier (`cosmo-carrier`,
//         submapper 1) 0 one screen A, 1 one screen B
//   CCCC  8 KiB CHR bank
// The PRG ROM drives the bus during the write (bus conflicts). Without a
// submapper the board follows the iNES habit: the four-screen bit set for
// Holy Diver, clear for Cosmo Carrier.
#include "board_registry.h"
#include "discrete_latch.h"

namespace sim {

namespace {

class Mapper78 : public DiscreteLatchBoard {
public:
    Mapper78(const CartImage& image, bool holy_diver) : DiscreteLatchBoard(image), holy_diver_(holy_diver) {}

protected:
    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t bank =
            addr < 0xC000 ? (latch() & 0x07u) : static_cast<uint32_t>(prg_size() / 0x4000 - 1);
        return bank * 0x4000u + (addr & 0x3FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return (latch() >> 4) * 0x2000u + (addr & 0x1FFF); }

    NametableLayout nametable_layout() const override
    {
        const bool m = latch() & 0x08;
        if (holy_diver_)
            return m ? NametableLayout::Vertical : NametableLayout::Horizontal;
        return m ? NametableLayout::SingleUpper : NametableLayout::SingleLower;
    }

private:
    const bool holy_diver_;
};

std::unique_ptr<Board> make_mapper78(const CartImage& image, const BoardOptions&)
{
    const bool holy_diver = image.submapper == 3 || (image.submapper != 1 && (image.flags6 & 0x08));
    return std::make_unique<Mapper78>(image, holy_diver);
}

std::unique_ptr<Board> make_holy_diver(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Mapper78>(image, true);
}

std::unique_ptr<Board> make_cosmo_carrier(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Mapper78>(image, false);
}

const BoardRegistration kMapper78{"irem-78", &make_mapper78, {78}, {128 * kKiB, 128 * kKiB}};
const BoardRegistration kHolyDiver{"holy-diver", &make_holy_diver, {}, {128 * kKiB, 128 * kKiB}};
const BoardRegistration kCosmoCarrier{"cosmo-carrier", &make_cosmo_carrier, {}, {128 * kKiB, 128 * kKiB}};

}  // namespace

}  // namespace sim
