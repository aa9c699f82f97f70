// BMC-8157 (mapper 301: the GG1 multicarts), with 8 KiB of CHR RAM. A
// write anywhere in $8000-$FFFF latches its address:
//
//   .... ..PD POOI IIM.  M: mirroring (0 vertical); I: the 16 KiB bank at
//                        $8000; O: the 128 KiB outer bank; D: the 512 KiB
//                        outer bank; P (bits 9 and 7): $C000 shows bank 0,
//                        the $8000 bank (NROM-128), or with the high bit
//                        bank 7 (UNROM)
//
// The documentation does not say which of the two P bits is the high one;
// the model takes bit 9. Both clear means bank 0 at $C000 either way, which
// is all a dump needs. Up to 1 MiB; a board of 512 KiB or less wraps past
// it here (its jumper's open-bus setting is not modelled). The latch powers
// on as 0.
#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

class Bmc8157 : public CartBoard {
public:
    explicit Bmc8157(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override { latch_ = 0; }
    void write_register(uint16_t addr, uint8_t) override { latch_ = addr; }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t outer = ((latch_ >> 8) & 1u) << 2 | ((latch_ >> 5) & 3u);  // 128 KiB units
        const uint32_t inner = (latch_ >> 2) & 7u;
        uint32_t bank = inner;
        if (addr >= 0xC000) {
            const int mode = ((latch_ >> 9) & 1) << 1 | ((latch_ >> 7) & 1);
            bank = mode == 0 ? 0 : mode == 1 ? inner : 7;
        }
        return (outer << 3 | bank) * 0x4000 + (addr & 0x3FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override { return addr & 0x1FFF; }

    NametableLayout nametable_layout() const override
    {
        return (latch_ & 0x02) ? NametableLayout::Horizontal : NametableLayout::Vertical;
    }

private:
    uint16_t latch_ = 0;
};

std::unique_ptr<Board> make_bmc_8157(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Bmc8157>(image);
}

const BoardRegistration kBmc8157{"bmc-8157", &make_bmc_8157, {301}, {1024 * kKiB, 0}};

}  // namespace

}  // namespace sim
