// CNROM with CHR chip selects (mapper 185: B-Wings, Bird Week, Mighty Bomb
// Jack (J), Sansuu, Seicross (J), Spy vs Spy (J) ...). 16 or 32 KiB of PRG
// and 8 KiB of CHR on a CNROM: the latch in $8000-$FFFF (bus conflicts)
// drives the CHR ROM's pins 26-27, which this ROM model takes as two chip
// selects: only one value of latch bits 0-1, fixed when the ROM was made,
// enables it. Otherwise the pattern tables are open bus, modelled as the low
// byte of the PPU address. The value is NES 2.0 submapper 4-7 minus 4
// (`cnrom185-cs0` ... `cnrom185-cs3` by name; `cnrom185`, the default, takes
// it from the header, 0 without one). Latch bits 4-5 drive the security
// diodes of some boards, not modelled.
#include "board_registry.h"
#include "discrete_latch.h"

namespace sim {

namespace {

class Cnrom185 : public DiscreteLatchBoard {
public:
    Cnrom185(const CartImage& image, uint8_t enabling) : DiscreteLatchBoard(image), enabling_(enabling) {}

    uint8_t ppu_read(uint16_t addr) override
    {
        addr &= 0x3FFF;
        if (addr < 0x2000 && (latch() & 0x03) != enabling_)
            return static_cast<uint8_t>(addr & 0xFF);
        return DiscreteLatchBoard::ppu_read(addr);
    }

protected:
    uint32_t prg_offset(uint16_t addr) const override { return addr & 0x7FFFu; }
    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFFu; }

private:
    const uint8_t enabling_;
};

std::unique_ptr<Board> make_cnrom185(const CartImage& image, const BoardOptions&)
{
    const int value = image.submapper >= 4 && image.submapper <= 7 ? image.submapper - 4 : 0;
    return std::make_unique<Cnrom185>(image, static_cast<uint8_t>(value));
}

template <uint8_t value> std::unique_ptr<Board> make_cnrom185_cs(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Cnrom185>(image, value);
}

const BoardRegistration kCnrom185{"cnrom185", &make_cnrom185, {185}, {32 * kKiB, 8 * kKiB}};
const BoardRegistration kCnrom185Cs0{"cnrom185-cs0", &make_cnrom185_cs<0>, {}, {32 * kKiB, 8 * kKiB}};
const BoardRegistration kCnrom185Cs1{"cnrom185-cs1", &make_cnrom185_cs<1>, {}, {32 * kKiB, 8 * kKiB}};
const BoardRegistration kCnrom185Cs2{"cnrom185-cs2", &make_cnrom185_cs<2>, {}, {32 * kKiB, 8 * kKiB}};
const BoardRegistration kCnrom185Cs3{"cnrom185-cs3", &make_cnrom185_cs<3>, {}, {32 * kKiB, 8 * kKiB}};

}  // namespace

}  // namespace sim
