// The 8025 enhanced MMC3 (mapper 176) in four of its wirings: the plain
// multicart boards (LP-8002KB, submapper 0), the FK-xxx multicarts
// (BMC-FK23C, submapper 1), Waixing's FS005/FS006 (submapper 2), the
// wiring of most images of the number and so its default, and the HST-162
// (submapper 5, Game 500-in-1): the plain board whose PRG base reaches only
// PRG A14-A18, the bits above coming from a register at $4800 (mask $F800,
// bits 0-5 PRG A19-A24: 32 MiB).
//
// Outer registers in $5000-$5FFF, index on A1-A0; the solder pad found on
// these boards is modelled at its first setting, where A4 must be set too
// ($5010-$5013, $5FF0-$5FF3 ...):
//   $5xx0 mode      bits 0-2 PRG mode: 0-2 MMC3 in a 512 KiB (2 MiB with
//                   eight MMC3 bits), 256 or 128 KiB outer bank; 3 NROM-128;
//                   4 NROM-256; 5 UNROM (latch on A16-A14, inner bank 7 at
//                   $C000). Bit 3 PRG A21 (FS005). Bit 4 outer CHR size:
//                   256/128 KiB in MMC3 CHR mode, 32/16 KiB for the FK23C's
//                   CNROM latch. Bit 5 on the FK23C in PPU CHR mode: 1 turns
//                   the CNROM latch off. Bit 6 CHR A10-A12 from the PPU
//                   instead of the MMC3 (an 8 KiB CHR bank). Bit 7 PRG A22
//                   (FS005).
//   $5xx1 PRG base  PRG A20-A14; the PRG mode decides how many low bits the
//                   MMC3, the latch or the CPU supply instead
//   $5xx2 CHR base  CHR A20-A13 likewise; on the FS005 bits 5-7 are PRG A25,
//                   A23 and A24 instead, leaving CHR A17-A13
//   $5xx3 extended  bit 1: extended MMC3 mode (FK23C, FS005): registers
//                   8-11 make all four PRG banks and eight 1 KiB CHR banks
//                   selectable, with 8-bit PRG banks and no outer base
// All four power on as 0.
//
// MMC3 registers decoded on A15-A13 and A1-A0 ($E003): $8000/$8001 bank
// select and data, $A000 mirroring (0 vertical, 1 horizontal; 2 and 3
// single screen on the FS005 with its RAM configuration on), $A001 the
// RAM. The IRQ registers are accepted and ignored. The fixed PRG banks are
// the last two of 64 (256 on the FK23C, whose MMC3 keeps eight PRG bits).
// Every write to $8000-$FFFF also loads the UNROM latch and, on the FK23C,
// the CNROM latch; no bus conflicts.
//
// Save RAM at $6000. LP-8002KB and FK23C: 8 KiB, $A001 as on the MMC3 (bit 7
// enable, bit 6 write protect). FS005: 32 KiB; $A001 works as on the MMC3
// (bank 0) until bit 5 is set, which makes it the RAM configuration: bits
// 0-1 the 8 KiB bank, bit 2 CHR RAM in place of the first 8 KiB of CHR
// (kept apart from the ROM), bit 6 the outer registers (clear: $5000-$5FFF
// is the second half of RAM bank 2 instead), bit 7 enable. It powers on as
// 0.
#include <array>

#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

enum class Fk23cWiring { Plain, Fk23c, Fs005, Hst162 };

class Fk23c : public CartBoard {
public:
    Fk23c(const CartImage& image, Fk23cWiring wiring)
        : CartBoard(image, wiring == Fk23cWiring::Fs005 ? 0x8000 : 0x2000), wiring_(wiring),
          chr_rom_(!image.chr.empty())
    {
    }

protected:
    void reset_registers() override
    {
        outer_ = {};
        select_ = 0;
        banks_ = {0, 2, 4, 5, 6, 7, 0, 1, 0xFE, 0xFF, 0xFF, 0xFF};
        mirroring_ = 0;
        ram_control_ = 0;
        latch_ = 0;
        prg_msb_ = 0;
    }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if (wiring_ == Fk23cWiring::Hst162 && (addr & 0xF800) == 0x4800)
            prg_msb_ = value & 0x3F;
        else if (addr >= 0x5000 && addr < 0x6000 && outer_enabled() && (addr & 0x10))
            outer_[addr & 3] = value;
        else if (const auto at = hidden_ram(addr))
            save_ram()[*at] = value;
    }

    std::optional<uint8_t> read_low(uint16_t addr) override
    {
        if (const auto at = hidden_ram(addr))
            return save_ram()[*at];
        return std::nullopt;
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        latch_ = value;
        const bool odd = addr & 1;
        if (addr & 2)
            return;
        switch (addr & 0xE000) {
        case 0x8000:
            if (!odd)
                select_ = value;
            else if (const int r = register_index(); r >= 0)
                banks_[static_cast<size_t>(r)] = value;
            break;
        case 0xA000:
            if (odd)
                ram_control_ = value;
            else
                mirroring_ = value & 3;
            break;
        default:
            break;
        }
    }

    uint32_t prg_offset(uint16_t addr) const override { return (prg_high() << 21) + prg_low(addr); }

    uint32_t chr_offset(uint16_t addr) const override
    {
        if (outer_[0] & 0x40)
            return chr_8k_bank() * 0x2000 + (addr & 0x1FFF);
        const uint32_t inner = mmc3_chr_bank(addr);
        const uint32_t keep = (outer_[0] & 0x10) ? 0x7F : 0xFF;
        const uint32_t bank = extended() ? inner : ((chr_base() << 3) & ~keep) | (inner & keep);
        return bank * 0x400 + (addr & 0x3FF);
    }

    uint8_t chr_fetch(uint32_t offset) override
    {
        if (chr_ram_first() && offset < 0x2000)
            return chr_ram_[offset];
        return CartBoard::chr_fetch(offset);
    }

    void chr_store(uint32_t offset, uint8_t value) override
    {
        if (chr_ram_first() && offset < 0x2000)
            chr_ram_[offset] = value;
        else
            CartBoard::chr_store(offset, value);
    }

    NametableLayout nametable_layout() const override
    {
        if (header_layout() == NametableLayout::FourScreen)
            return header_layout();
        switch (ram_config() ? mirroring_ : mirroring_ & 1) {
        case 0:
            return NametableLayout::Vertical;
        case 1:
            return NametableLayout::Horizontal;
        case 2:
            return NametableLayout::SingleLower;
        default:
            return NametableLayout::SingleUpper;
        }
    }

    std::optional<uint32_t> ram_offset(uint16_t addr) const override
    {
        if (!(ram_control_ & 0x80))
            return std::nullopt;
        const uint32_t bank = ram_config() ? ram_control_ & 3u : 0;
        return bank * 0x2000 + (addr & 0x1FFF);
    }

    bool ram_writable() const override { return ram_config() || !(ram_control_ & 0x40); }

private:
    bool fs005() const { return wiring_ == Fk23cWiring::Fs005; }
    bool ram_config() const { return fs005() && (ram_control_ & 0x20); }
    bool outer_enabled() const { return !ram_config() || (ram_control_ & 0x40); }
    bool extended() const
    {
        return (wiring_ == Fk23cWiring::Fk23c || wiring_ == Fk23cWiring::Fs005) && (outer_[3] & 0x02);
    }
    bool chr_ram_first() const { return ram_config() && (ram_control_ & 0x04) && chr_rom_; }
    uint32_t chr_base() const { return fs005() ? outer_[2] & 0x1Fu : outer_[2]; }

    // $5000-$5FFF as the second 4 KiB of RAM bank 2, while the FS005's RAM
    // configuration hides the outer registers.
    std::optional<uint32_t> hidden_ram(uint16_t addr) const
    {
        if (addr < 0x5000 || addr >= 0x6000 || outer_enabled())
            return std::nullopt;
        return 2 * 0x2000 + 0x1000 + (addr & 0x0FFF);
    }

    // The register an $8001 write loads: R0-R7, and R8-R11 in extended mode.
    int register_index() const
    {
        const int r = extended() ? select_ & 0x0F : select_ & 0x07;
        return r < 12 ? r : -1;
    }

    // PRG A21 and up, in 2 MiB units: only the FS005 and the HST-162 have
    // them.
    uint32_t prg_high() const
    {
        if (wiring_ == Fk23cWiring::Hst162)
            return prg_msb_ >> 2u;
        if (!fs005())
            return 0;
        return ((outer_[0] >> 3) & 1u) | ((outer_[0] >> 6) & 2u) | ((outer_[2] >> 4) & 0x0Cu) |
               ((outer_[2] >> 1) & 0x10u);
    }

    // The offset within 2 MiB.
    uint32_t prg_low(uint16_t addr) const
    {
        // PRG A20-A14; on the HST-162 A18-A14, with A19-A20 from $4800.
        const uint32_t base =
            wiring_ == Fk23cWiring::Hst162 ? (outer_[1] & 0x1Fu) | (prg_msb_ & 3u) << 5 : outer_[1] & 0x7Fu;
        if (extended())
            return mmc3_prg_bank(addr, 0xFF) * 0x2000 + (addr & 0x1FFF);
        switch (outer_[0] & 7) {
        case 3:
            return base * 0x4000 + (addr & 0x3FFF);
        case 4:
            return (base & 0x7E) * 0x4000 + (addr & 0x7FFF);
        case 5: {
            const uint32_t inner = addr < 0xC000 ? latch_ & 7u : 7;
            return ((base & 0x78) | inner) * 0x4000 + (addr & 0x3FFF);
        }
        default: {
            const uint32_t bits = (outer_[0] & 7) == 1 ? 0x1F : (outer_[0] & 7) == 2 ? 0x0F : mmc3_prg_bits();
            const uint32_t bank = ((base << 1) & ~bits) | (mmc3_prg_bank(addr, mmc3_prg_bits()) & bits);
            return bank * 0x2000 + (addr & 0x1FFF);
        }
        }
    }

    uint32_t mmc3_prg_bits() const { return wiring_ == Fk23cWiring::Fk23c ? 0xFF : 0x3F; }

    // The MMC3's 8 KiB bank at `addr`; `last` is its last bank number.
    uint32_t mmc3_prg_bank(uint16_t addr, uint32_t last) const
    {
        const bool swapped = select_ & 0x40;
        const unsigned slot = (addr >> 13) & 3;
        if (extended()) {
            static constexpr int kRegister[2][4] = {{6, 7, 8, 9}, {8, 7, 6, 9}};
            return banks_[static_cast<size_t>(kRegister[swapped][slot])];
        }
        switch (slot) {
        case 0:
            return swapped ? last - 1 : banks_[6];
        case 1:
            return banks_[7];
        case 2:
            return swapped ? banks_[6] : last - 1;
        default:
            return last;
        }
    }

    uint32_t mmc3_chr_bank(uint16_t addr) const
    {
        const uint16_t a = (select_ & 0x80) ? (addr ^ 0x1000) : addr;
        const unsigned slot = (a >> 10) & 7;
        if (extended()) {
            static constexpr size_t kRegister[8] = {0, 10, 1, 11, 2, 3, 4, 5};
            return banks_[kRegister[slot]];
        }
        return slot < 4 ? (banks_[slot >> 1] & 0xFEu) | (slot & 1) : banks_[slot - 2];
    }

    // PPU CHR mode: the FK23C's CNROM latch supplies CHR A13-A14 (A13 with
    // the 16 KiB outer size) unless bit 5 turns it off.
    uint32_t chr_8k_bank() const
    {
        const uint32_t base = chr_base();
        if (wiring_ != Fk23cWiring::Fk23c || (outer_[0] & 0x20))
            return base;
        const uint32_t latched = (outer_[0] & 0x10) ? 1 : 3;
        return (base & ~latched) | (latch_ & latched);
    }

    Fk23cWiring wiring_;
    bool chr_rom_;
    std::array<uint8_t, 4> outer_{};
    uint8_t select_ = 0;
    std::array<uint8_t, 12> banks_{};
    uint8_t mirroring_ = 0;
    uint8_t ram_control_ = 0;
    uint8_t latch_ = 0;
    uint8_t prg_msb_ = 0;
    std::array<uint8_t, 0x2000> chr_ram_{};
};

std::unique_ptr<Board> make_lp8002kb(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Fk23c>(image, Fk23cWiring::Plain);
}

std::unique_ptr<Board> make_fk23c(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Fk23c>(image, Fk23cWiring::Fk23c);
}

std::unique_ptr<Board> make_fs005(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Fk23c>(image, Fk23cWiring::Fs005);
}

const BoardRegistration kLp8002kb{"lp8002kb", &make_lp8002kb, {}, {2048 * kKiB, 2048 * kKiB}};
const BoardRegistration kFk23c{"fk23c", &make_fk23c, {}, {2048 * kKiB, 2048 * kKiB}};
std::unique_ptr<Board> make_hst162(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Fk23c>(image, Fk23cWiring::Hst162);
}

bool takes_hst162(const CartImage& image)
{
    return image.submapper == 5;
}

const BoardRegistration kHst162{"hst-162", &make_hst162, {176}, {32768 * kKiB, 2048 * kKiB}, &takes_hst162};
const BoardRegistration kFs005{"waixing-fs005", &make_fs005, {176}, {32768 * kKiB, 256 * kKiB}};

}  // namespace

}  // namespace sim
