// "MMC3 plus NROM" multicarts (mapper 412: Intellivision 10-in-1 Plug 'n
// Play 2nd Edition, Henggedianzi's 4-in-1s): an MMC3 clone with three outer
// registers at $6000-$6002 (mask $E003), written through the MMC3's RAM
// interface: they take writes only while $A001 reads $80. The board has no
// RAM of its own.
//
//   $6000  BBBB BB..  CHR A18-A13 in NROM mode
//   $6001  CARQ DBPL  MMC3 mode only: L locks $6001; P: PRG A18 from B
//                     (else the MMC3's); Q: PRG A17 from A; R: CHR A17 from
//                     C; D: CHR A18
//   $6002  BBBB bQP.  P: NROM mode (PRG and CHR from these registers); Q:
//                     NROM-256 (PRG A14 = CPU A14), else A14 = b; B: PRG
//                     A18-A15
//
// Up to 512 KiB of PRG and of CHR. Everything powers on as 0, the MMC3 as
// on TxROM; its IRQ is accepted and ignored.
#include <array>

#include "board_registry.h"
#include "cart_board.h"
#include "mmc3_registers.h"

namespace sim {

namespace {

class Mmc3Nrom412 : public CartBoard {
public:
    explicit Mmc3Nrom412(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override
    {
        mmc3_.power_on();
        outer_ = {};
    }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        const int reg = addr & 3;
        if ((addr & 0xE000) != 0x6000 || reg == 3 || !mmc3_.ram_writable())
            return;
        if (reg == 1 && (outer_[1] & 1))
            return;
        outer_[reg] = value;
    }

    void write_register(uint16_t addr, uint8_t value) override { mmc3_.write(addr, value); }

    bool nrom() const { return outer_[2] & 0x02; }

    uint32_t prg_offset(uint16_t addr) const override
    {
        if (nrom()) {
            const uint32_t a14 = (outer_[2] & 0x04) ? (addr >> 14) & 1 : (outer_[2] >> 3) & 1;
            return uint32_t(outer_[2] >> 4) << 15 | a14 << 14 | (addr & 0x3FFF);
        }
        uint32_t offset = mmc3_.prg_offset(addr, 0x80000);
        const uint8_t m = outer_[1];
        if (m & 0x10)
            offset = (offset & ~0x20000u) | uint32_t((m >> 6) & 1) << 17;
        if (m & 0x02)
            offset = (offset & ~0x40000u) | uint32_t((m >> 2) & 1) << 18;
        return offset;
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        if (nrom())
            return uint32_t(outer_[0] >> 2) << 13 | (addr & 0x1FFF);
        uint32_t offset = mmc3_.chr_offset(addr);
        const uint8_t m = outer_[1];
        if (m & 0x20)
            offset = (offset & ~0x20000u) | uint32_t((m >> 7) & 1) << 17;
        return (offset & 0x3FFFF) | uint32_t((m >> 3) & 1) << 18;
    }

    NametableLayout nametable_layout() const override { return mmc3_.layout(header_layout()); }

private:
    Mmc3Registers mmc3_;
    std::array<uint8_t, 3> outer_{};
};

std::unique_ptr<Board> make_mmc3_nrom_412(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Mmc3Nrom412>(image);
}

const BoardRegistration kMmc3Nrom412{"mmc3-nrom-412", &make_mmc3_nrom_412, {412}, {512 * kKiB, 512 * kKiB}};

}  // namespace

}  // namespace sim
