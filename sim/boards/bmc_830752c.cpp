// UNROM multicarts with an outer bank register (mapper 396): the YY850437C
// (submapper 1), Realtec GN-51 (2) and Realtec 8030 (3) boards; submapper 0
// stands for either of the first two.
//
//   outer register  $A000-$BFFF ($8000-$BFFF on the 8030): D2-D0 PRG
//                   A19-A17; D6 (YY850437C) or D5 (GN-51, 8030) 1 vertical
//                   mirroring, 0 horizontal
//   inner register  the rest of $8000-$FFFF ($C000-$FFFF on the 8030):
//                   D2-D0 PRG A16-A14 at $8000-$BFFF
//
// $C000-$FFFF shows the outer 128 KiB's last 16 KiB. So 1 MiB of PRG; 8 KiB
// of CHR RAM; no save RAM. The documentation names no bus conflicts. Both
// registers power on as 0. The board takes the submapper from the header;
// `bmc-830752c-8030` is the 8030 by name. Submapper 0 mirrors vertically
// when D5 or D6 is set.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Bmc830752c : public CartBoard {
public:
    Bmc830752c(const CartImage& image, int submapper) : CartBoard(image, 0), submapper_(submapper) {}

protected:
    void reset_registers() override
    {
        outer_ = 0;
        inner_ = 0;
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        const bool outer = submapper_ == 3 ? (addr & 0xC000) == 0x8000 : (addr & 0xE000) == 0xA000;
        if (outer)
            outer_ = value;
        else
            inner_ = value & 0x07;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t inner = (addr & 0x4000) ? 7u : inner_;
        return ((outer_ & 0x07u) << 3 | inner) * 0x4000u + (addr & 0x3FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }

    NametableLayout nametable_layout() const override
    {
        const uint8_t bits = submapper_ == 1 ? 0x40 : submapper_ == 0 ? 0x60 : 0x20;
        return (outer_ & bits) ? NametableLayout::Vertical : NametableLayout::Horizontal;
    }

private:
    const int submapper_;
    uint8_t outer_ = 0;
    uint8_t inner_ = 0;
};

std::unique_ptr<Board> make_830752c(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Bmc830752c>(image, image.submapper <= 3 ? image.submapper : 0);
}

std::unique_ptr<Board> make_830752c_8030(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Bmc830752c>(image, 3);
}

const BoardRegistration kBmc830752c{"bmc-830752c", &make_830752c, {396}, {1024 * kKiB, 0}};
const BoardRegistration kBmc830752c8030{"bmc-830752c-8030", &make_830752c_8030, {}, {1024 * kKiB, 0}};

}  // namespace

}  // namespace sim
