// The MMC1 (mappers 1 and 155), shared by the SxROM boards in sxrom.cpp,
// the MMC1A board in sxrom_mmc1a.cpp and the rewritable one in
// flash_sxrom.cpp. `Base` is CartBoard or FlashCartBoard.
//
// Registers are loaded serially: five writes to $8000-$FFFF, bit 0 first;
// the fifth write's address (bits 13-14) picks the register. A write with
// bit 7 set empties the shift register and sets PRG mode 3. The quirk that
// ignores a write on the CPU cycle right after another write does not arise
// here: the device issues its writes one command at a time.
//
// Power-on: control = 0x0C (PRG mode 3: last 16 KiB fixed at $C000), other
// registers 0, so the save RAM is enabled (PRG bank bit 4 clear, MMC1B).
// SUROM/SXROM take the outer PRG bit from CHR bank 0 only; in 4 KiB CHR mode
// software must keep both CHR registers' bit 4 equal anyway.
#pragma once

#include <utility>

#include "cart_board.h"

namespace sim {

struct Mmc1Variant {
    size_t ram_bytes;
    bool outer_prg_from_chr;  // SUROM, SXROM
    bool ram_bank_from_chr;   // SXROM
    // SEROM, SHROM, SH1ROM: 32 KiB of PRG on CPU A14-A0, whatever the PRG
    // registers say.
    bool prg_unbanked = false;
};

template <class Base> class Mmc1Banks : public Base {
public:
    template <typename... Args>
    Mmc1Banks(const CartImage& image, const Mmc1Variant& variant, Args&&... args)
        : Base(image, variant.ram_bytes, std::forward<Args>(args)...), variant_(variant)
    {
    }

protected:
    void reset_registers() override
    {
        shift_ = 0;
        shift_count_ = 0;
        control_ = 0x0C;
        chr0_ = chr1_ = prg_ = 0;
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        if (value & 0x80) {
            shift_ = 0;
            shift_count_ = 0;
            control_ |= 0x0C;
            return;
        }
        shift_ = static_cast<uint8_t>(shift_ | ((value & 1) << shift_count_));
        if (++shift_count_ < 5)
            return;
        load_register(addr, shift_);
        shift_ = 0;
        shift_count_ = 0;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        if (variant_.prg_unbanked)
            return addr & 0x7FFFu;
        const uint32_t outer = variant_.outer_prg_from_chr ? ((chr0_ >> 4) & 1) << 4 : 0;
        return (outer | inner_prg_bank(addr)) * 0x4000 + (addr & 0x3FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        if (control_ & 0x10)
            return (addr < 0x1000 ? chr0_ : chr1_) * 0x1000u + (addr & 0x0FFF);
        return (chr0_ >> 1) * 0x2000u + (addr & 0x1FFF);
    }

    NametableLayout nametable_layout() const override
    {
        static const NametableLayout layouts[] = {NametableLayout::SingleLower, NametableLayout::SingleUpper,
                                                  NametableLayout::Vertical, NametableLayout::Horizontal};
        return layouts[control_ & 3];
    }

    std::optional<uint32_t> ram_offset(uint16_t addr) const override
    {
        if (prg_ & 0x10)
            return std::nullopt;
        const uint32_t bank = variant_.ram_bank_from_chr ? (chr0_ >> 2) & 3 : 0;
        return bank * 0x2000 + (addr & 0x1FFF);
    }

protected:
    uint8_t prg_register() const { return prg_; }

    // 16 KiB bank within the current 256 KiB half.
    virtual uint32_t inner_prg_bank(uint16_t addr) const
    {
        const uint32_t bank = prg_ & 0x0F;
        const bool upper = addr >= 0xC000;
        switch ((control_ >> 2) & 3) {
        case 2:
            return upper ? bank : 0;
        case 3:
            return upper ? 0x0F : bank;
        default:
            return (bank & 0x0E) | (upper ? 1 : 0);
        }
    }

private:
    void load_register(uint16_t addr, uint8_t value)
    {
        switch ((addr >> 13) & 3) {
        case 0:
            control_ = value;
            break;
        case 1:
            chr0_ = value;
            break;
        case 2:
            chr1_ = value;
            break;
        default:
            prg_ = value;
            break;
        }
    }

    Mmc1Variant variant_;
    uint8_t shift_ = 0;
    int shift_count_ = 0;
    uint8_t control_ = 0x0C;
    uint8_t chr0_ = 0, chr1_ = 0, prg_ = 0;
};

using Mmc1Board = Mmc1Banks<CartBoard>;

}  // namespace sim
