// The AA6023 ASIC (SMD132/SMD133): an MMC3 clone with six outer bank
// registers, on the "MINDKIDS" and Jncota KT-008 boards (mapper 224, and
// mapper 268 submapper 1) with the registers in $5000-$5FFF, and on the
// "COOLBOY" boards (268 submapper 0) with them in $6000-$6FFF over the save
// RAM. The register layout is that of those first revisions.
//
// Registers decoded on A15-A12 and A2-A0 ($F007):
//   +0  ABCC DEEE  EEE: PRG A19-A17 offset; D: alternate CHR A17; CC: PRG
//                  A24-A23 (and CHR A19-A18 on CHR ROM); B: PRG A17 from
//                  the offset (1) or the MMC3 (0); A: CHR A17 from D (1) or
//                  the MMC3 (0)
//   +1  GHIJ KKLS  J, KK: PRG A20, A22-A21; L: 32 KiB GNROM banks (CPU A14)
//                  rather than 16 KiB; G: PRG A18 from the offset (1);
//                  H, I: PRG A19, A20 from the MMC3 (1) rather than the
//                  offset; S: SC0, which only the 64 MiB board wires
//   +2  STTT MMMM  MMMM: GNROM CHR A16-A13; TTT masks A16-A14 of it; S locks
//                  S and TTT
//   +3  NPZP QQRS  bit 4: GNROM mode (PRG A16-A14 from QQR, CHR A16-A13 from
//                  MMMM); bit 6: the "weird" modes no cartridge is known to
//                  use (not modelled); Z: save RAM in $5000-$5FFF as well;
//                  N: lockout, which in MMC3 mode ignores every register
//                  write but +2
//   +4  bit 0: mixed CHR ROM/RAM (only on boards with both; not modelled)
//   +5  bit 4: mega-UNROM mode (not modelled)
// All power on as 0: MMC3 mode on the first 512 KiB.
//
// The MMC3 (8-bit banks, fixed banks $FE/$FF) is as on TxROM, with its save
// RAM (8 KiB) at $6000; in the $6000 wiring a write there reaches the RAM
// and the registers alike. IRQ not modelled; no bus conflicts.
#include <array>

#include "board_registry.h"
#include "cart_board.h"
#include "mmc3_registers.h"

namespace sim {

namespace {

class Aa6023 : public CartBoard {
public:
    Aa6023(const CartImage& image, uint16_t registers)
        : CartBoard(image, image.battery ? 0x2000 : 0), registers_(registers), chr_rom_(!image.chr.empty())
    {
    }

protected:
    void reset_registers() override
    {
        mmc3_.power_on();
        outer_ = {};
    }

    void write_register(uint16_t addr, uint8_t value) override { mmc3_.write(addr, value); }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if ((addr & 0xF000) == registers_)
            write_outer(addr & 7, value);
        if (z_ram() && (addr & 0xF000) == 0x5000 && !save_ram().empty())
            save_ram()[addr & 0x1FFF] = value;
    }

    std::optional<uint8_t> read_low(uint16_t addr) override
    {
        if (z_ram() && (addr & 0xF000) == 0x5000 && !save_ram().empty())
            return save_ram()[addr & 0x1FFF];
        return std::nullopt;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const uint32_t inner = mmc3_.prg_offset(addr, 0x200000) >> 13;  // 8-bit MMC3 bank
        uint32_t bank = gnrom() ? gnrom_prg_bank(addr) : inner & 0x0F;
        bank |= pick(outer_[0] & 0x40, outer_[0] & 1, inner >> 4 & 1) << 4;
        bank |= pick(outer_[1] & 0x80, outer_[0] >> 1 & 1, inner >> 5 & 1) << 5;
        bank |= pick(!(outer_[1] & 0x40), outer_[0] >> 2 & 1, inner >> 6 & 1) << 6;
        bank |= pick(!(outer_[1] & 0x20), outer_[1] >> 4 & 1, inner >> 7 & 1) << 7;
        bank |= (uint32_t{outer_[1]} >> 2 & 3) << 8 | (uint32_t{outer_[0]} >> 4 & 3) << 10;
        return bank * 0x2000 + (addr & 0x1FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        const uint32_t inner = mmc3_.chr_offset(addr) >> 10;  // 1 KiB MMC3 bank
        uint32_t bank = inner & 0x7F;
        if (gnrom()) {
            const uint32_t mask = (outer_[2] >> 3 & 0x0E) | 1;
            bank = (outer_[2] & mask & 0x0F) << 3 | (addr >> 10 & 7);
        }
        bank |= pick(outer_[0] & 0x80, outer_[0] >> 3 & 1, inner >> 7 & 1) << 7;
        if (chr_rom_)
            bank |= (uint32_t{outer_[0]} >> 4 & 3) << 8;
        return bank * 0x400 + (addr & 0x3FF);
    }

    NametableLayout nametable_layout() const override { return mmc3_.layout(header_layout()); }

    std::optional<uint32_t> ram_offset(uint16_t addr) const override
    {
        if (!mmc3_.ram_enabled())
            return std::nullopt;
        return static_cast<uint32_t>(addr & 0x1FFF);
    }

    bool ram_writable() const override { return mmc3_.ram_writable(); }

private:
    static uint32_t pick(bool from_offset, uint32_t offset_bit, uint32_t mmc3_bit)
    {
        return from_offset ? offset_bit : mmc3_bit;
    }

    bool gnrom() const { return outer_[3] & 0x10; }
    bool z_ram() const { return outer_[3] & 0x20; }

    // PRG A16-A13 in GNROM mode: QQ, then R or CPU A14, then CPU A13.
    uint32_t gnrom_prg_bank(uint16_t addr) const
    {
        const uint32_t a14 = (outer_[1] & 0x02) ? (addr >> 14 & 1) : (outer_[3] >> 1 & 1);
        return (outer_[3] >> 2 & 3) << 2 | a14 << 1 | (addr >> 13 & 1);
    }

    void write_outer(unsigned index, uint8_t value)
    {
        if (index > 5)
            return;
        const bool locked_out = (outer_[3] & 0x80) && !gnrom();
        if (locked_out && index != 2)
            return;
        if (index == 2 && (outer_[2] & 0x80))
            value = static_cast<uint8_t>((outer_[2] & 0xF0) | (value & 0x0F));
        outer_[index] = value;
    }

    uint16_t registers_;
    bool chr_rom_;
    Mmc3Registers mmc3_;
    std::array<uint8_t, 6> outer_{};
};

std::unique_ptr<Board> make_aa6023_5000(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Aa6023>(image, 0x5000);
}

std::unique_ptr<Board> make_aa6023_6000(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Aa6023>(image, 0x6000);
}

const BoardRegistration kAa6023At5000{"aa6023-5000", &make_aa6023_5000, {224}, {32768 * kKiB, 1024 * kKiB}};
const BoardRegistration kAa6023At6000{"aa6023-6000", &make_aa6023_6000, {268}, {32768 * kKiB, 1024 * kKiB}};

}  // namespace

}  // namespace sim
