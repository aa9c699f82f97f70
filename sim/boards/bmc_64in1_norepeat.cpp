// BMC-64in1NoRepeat multicarts (mapper 314: 32-, 64- and 76-in-1 Y2K), with
// CHR ROM or 8 KiB of CHR RAM. Three registers at $5000-$5002 (mask $F003)
// and an UNROM latch at $8000-$FFFF:
//
//   $5000  U.M. .CC.  C: CHR bank bits 0-1; M: mirroring (0 vertical);
//                     U: 0 UNROM, 1 NROM            power-on $80
//   $5001  MpPP PPPP  P: the 32 KiB PRG bank; p: the 16 KiB half shown
//                     twice when M = 0 (NROM-128)   power-on $43
//   $5002  .... CCCC  CHR bank bits 2-5             power-on $00
//   $8000  .... .CCC  the latch: the 16 KiB bank at $8000 in UNROM mode
//
// The documentation gives the UNROM latch but not how it meets $5001: here
// it replaces PRG A14-A16 at $8000-$BFFF, $C000 shows A14-A16 = 111, and
// $5001's bits above pick the 128 KiB. Up to 2 MiB of PRG, 512 KiB of CHR.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Bmc64in1NoRepeat : public CartBoard {
public:
    explicit Bmc64in1NoRepeat(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override
    {
        misc_ = 0x80;
        prg_ = 0x43;
        chr_ = 0;
        latch_ = 0;
    }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        switch (addr & 0xF003) {
        case 0x5000:
            misc_ = value;
            break;
        case 0x5001:
            prg_ = value;
            break;
        case 0x5002:
            chr_ = value;
            break;
        default:
            break;
        }
    }

    void write_register(uint16_t, uint8_t value) override { latch_ = value & 7; }

    uint32_t prg_offset(uint16_t addr) const override
    {
        uint32_t bank = uint32_t(prg_ & 0x3F) << 1 | ((addr >> 14) & 1);  // 16 KiB units
        if (!(misc_ & 0x80))
            bank = (bank & ~7u) | (addr >= 0xC000 ? 7u : latch_);
        else if (!(prg_ & 0x80))
            bank = (bank & ~1u) | ((prg_ >> 6) & 1);
        return bank * 0x4000 + (addr & 0x3FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        const uint32_t bank = uint32_t(chr_ & 0x0F) << 2 | ((misc_ >> 1) & 3);
        return bank * 0x2000 + (addr & 0x1FFF);
    }

    NametableLayout nametable_layout() const override
    {
        return (misc_ & 0x20) ? NametableLayout::Horizontal : NametableLayout::Vertical;
    }

private:
    uint8_t misc_ = 0x80;
    uint8_t prg_ = 0x43;
    uint8_t chr_ = 0;
    uint8_t latch_ = 0;
};

std::unique_ptr<Board> make_bmc_64in1_norepeat(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Bmc64in1NoRepeat>(image);
}

const BoardRegistration kBmc64in1NoRepeat{
    "bmc-64in1-norepeat", &make_bmc_64in1_norepeat, {314}, {2048 * kKiB, 512 * kKiB}};

}  // namespace

}  // namespace sim
