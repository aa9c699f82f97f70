// MMC3 clones with four outer registers at $6000-$6003 (mask $E003): the
// TEC9719, ING003C and ING-022 ASICs of mappers 422 and 534 (126 differs
// in its CHR A18/A19 wiring). The registers take writes only while the
// MMC3's $A001 reads $80 (RAM enabled, not protected); the 8 KiB of RAM
// under them stays on whatever bit 7 says, writable unless bit 6 is set.
//
//   $6000  XYbB CPPp  p: PRG A17 when Y is set (128 KiB inner bank, else
//                     the MMC3's); P: PRG A18-A19; B: PRG A20; b: PRG A21,
//                     inverted on its way to the pin; C: CHR A17 when X is
//                     set (else the MMC3's); B: CHR A18
//   $6001  .... .PEM  M: PRG A0 from the menu's SL0 input (not modelled:
//                     reads stay as the ROM has them); E, P: mirroring and
//                     the second chip of submapper 2 (not modelled)
//   $6002  LGFE DCBA  DCBA: CHR A16-A13 in 8 KiB CHR mode; E, F, G lock
//                     bits B, C, D; L locks E, F, G
//   $6003  L.M8 DCBA  DCBA: the PRG mode; 8: 8 KiB CHR mode from $6002;
//                     M: ANROM mirroring (not modelled); L: locks $6000,
//                     $6001 and $6003
//
// PRG modes, the MMC3's A17-A13 replaced as the documentation's table
// gives: 0 the MMC3; 1, 2 NROM-128 (R6 bits 4-1); 3 NROM-256 (R6 bits 4-2);
// D UNROM (R6 bits 3-0 at $8000, the MMC3's last 16 KiB at $C000); F ANROM
// (R6 bits 2-0); C and E the table's "nonsense" mixes; 4-7 as 0-3, 8-B as
// C-F. In modes 8-F a write to $8000-$FFFF reaches the MMC3 with A0 set, in
// D and F with A13-A14 clear too, so that R6 serves as the latch. Up to
// 4 MiB of PRG; CHR up to 512 KiB (A19-A20 of the larger boards are not
// modelled). Everything powers on as 0, the MMC3 as on TxROM; IRQs are
// accepted and ignored.
#include <array>

#include "board_registry.h"
#include "cart_board.h"
#include "mmc3_registers.h"

namespace sim {

namespace {

class Tec9719 : public CartBoard {
public:
    explicit Tec9719(const CartImage& image) : CartBoard(image, 0x2000) {}

protected:
    void reset_registers() override
    {
        mmc3_.power_on();
        outer_ = {};
    }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if (addr < 0x6000 || !mmc3_.ram_writable())
            return;
        const int reg = addr & 3;
        if (reg != 2 && (outer_[3] & 0x80))
            return;
        if (reg == 2) {
            const uint8_t old = outer_[2];
            const uint8_t locked =
                static_cast<uint8_t>(((old & 0x10) ? 0x02 : 0) | ((old & 0x20) ? 0x04 : 0) |
                                     ((old & 0x40) ? 0x08 : 0) | ((old & 0x80) ? 0x70 : 0));
            value = static_cast<uint8_t>((old & locked) | (value & ~locked));
        }
        outer_[reg] = value;
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        const int mode = outer_[3] & 0x0F;
        if (mode & 0x08)
            addr |= 1;
        if ((mode & 0x0D) == 0x0D)
            addr &= ~0x6000;
        mmc3_.write(addr, value);
    }

    bool ram_writable() const override { return !mmc3_.ram_write_protected(); }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t a13 = (addr >> 13) & 1;
        const uint32_t a14 = (addr >> 14) & 1;
        const uint8_t r6 = mmc3_.bank(6);
        const uint8_t r = addr < 0xA000 ? r6 : mmc3_.bank(7);
        const uint32_t fixed = 0x1E | a13;  // A17-A14 high, as the MMC3's last 16 KiB
        const int mode = outer_[3] & 0x0F;
        uint32_t inner = 0;  // PRG A17-A13
        if (!(mode & 0x08)) {
            switch (mode & 3) {
            case 0:
                inner = (mmc3_.prg_offset(addr, 0x40000) >> 13) & 0x1F;
                break;
            case 3:
                inner = (r6 & 0x1Cu) | a14 << 1 | a13;
                break;
            default:
                inner = (r6 & 0x1Eu) | a13;
                break;
            }
        } else {
            const auto bit = [](uint8_t v, int n) { return uint32_t((v >> n) & 1); };
            switch (mode & 3) {
            case 0:
                inner = addr >= 0xC000
                            ? fixed
                            : bit(r, 3) << 4 | bit(r, 2) << 3 | bit(r, 1) << 2 | bit(r, 1) << 1 | bit(r, 0);
                break;
            case 1:
                inner = addr >= 0xC000 ? fixed : (r6 & 0x0Fu) << 1 | a13;
                break;
            case 2:
                inner = addr >= 0xC000
                            ? fixed
                            : bit(r, 2) << 4 | bit(r, 1) << 3 | bit(r, 0) << 2 | bit(r, 1) << 1 | bit(r, 0);
                break;
            default:
                inner = (r6 & 0x07u) << 2 | a14 << 1 | a13;
                break;
            }
        }
        const uint8_t o = outer_[0];
        if (o & 0x40)
            inner = (inner & 0x0F) | (o & 1u) << 4;
        const uint32_t outer =
            uint32_t((o >> 1) & 3) << 5 | uint32_t((o >> 4) & 1) << 7 | uint32_t(!(o & 0x20)) << 8;
        return (outer | inner) * 0x2000 + (addr & 0x1FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        const uint32_t mmc3 = mmc3_.chr_offset(addr);
        uint32_t low =
            (outer_[3] & 0x10) ? uint32_t(outer_[2] & 0x0F) << 13 | (addr & 0x1FFF) : mmc3 & 0x1FFFF;
        const uint8_t o = outer_[0];
        const uint32_t a17 = (o & 0x80) ? (o >> 3) & 1 : (mmc3 >> 17) & 1;
        return low | a17 << 17 | uint32_t((o >> 4) & 1) << 18;
    }

    NametableLayout nametable_layout() const override { return mmc3_.layout(header_layout()); }

private:
    Mmc3Registers mmc3_;
    std::array<uint8_t, 4> outer_{};
};

std::unique_ptr<Board> make_tec9719(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Tec9719>(image);
}

const BoardRegistration kTec9719{"tec9719", &make_tec9719, {422, 534}, {4096 * kKiB, 512 * kKiB}};

}  // namespace

}  // namespace sim
