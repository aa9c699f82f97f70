// ExROM boards (mapper 5): the MMC5 with up to 1 MiB PRG, 1 MiB CHR and up to
// 64 KiB of PRG RAM in one or two chips.
//
// The MMC5 sees every CPU address line; its registers are decoded in full:
//   $5100  PRG mode (bits 0-1)       $5101  CHR mode (bits 0-1)
//   $5102  RAM protect 1             $5103  RAM protect 2: the RAM takes
//          writes only while $5102 bits 0-1 = 10 and $5103 bits 0-1 = 01
//   $5104  ExRAM mode (bits 0-1)     $5105  nametable mapping, 2 bits each
//   $5113  RAM bank at $6000-$7FFF (bits 0-2)
//   $5114-$5117  PRG banks: bits 0-6 an 8 KiB bank number, bit 7 ROM (1) or
//          RAM (0); $5117 is always ROM
//   $5120-$5127  CHR set A (sprites), $5128-$512B CHR set B (background)
//   $5130  upper CHR bank bits (0-1), latched into a CHR register when it is
//          written
//   $5C00-$5FFF  ExRAM, 1 KiB: read and written by the CPU in ExRAM mode 2,
//          read-only in mode 3; in modes 0 and 1 the PPU owns it and the CPU
//          reads open bus here.
//
// PRG, by mode, per 8 KiB window $8000/$A000/$C000/$E000:
//   0: $5117 as a 32 KiB bank (bits 0-1 ignored)
//   1: $5115 as a 16 KiB bank at $8000, $5117 at $C000 (bit 0 ignored)
//   2: $5115 as 16 KiB at $8000, $5116 at $C000, $5117 at $E000
//   3: $5114-$5117, one per window
// A window whose register has bit 7 clear shows the RAM bank in bits 0-2
// instead, read and written as at $6000.
//
// CHR, by mode, per window of the bank size (registers in bank-size units):
//   0: 8 KiB $5127 (set A) or $512B (set B)
//   1: 4 KiB $5123/$5127, or $512B for both halves
//   2: 2 KiB $5121/$5123/$5125/$5127, or $5129/$512B repeated at $1000
//   3: 1 KiB $5120-$5127, or $5128-$512B repeated at $1000
// While the PPU renders, the chip picks the set by what the PPU fetches;
// for any other PPU access (the only kind a dumper makes) the set written
// last applies.
//
// RAM: bit 2 of the bank number is the chip select, bits 0-1 address within
// a 32 KiB chip. EKROM has one 8 KiB chip (banks 0-3 all reach it, 4-7 reach
// nothing), ETROM two 8 KiB chips (0-3 the first, 4-7 the second), EWROM one
// 32 KiB chip, and the largest configuration two 32 KiB chips. The RAM is
// always enabled for reads; an empty socket reads open bus.
//
// Power-on: PRG mode 3 with $5117 = $FF (the last bank at $E000, where the
// reset vector is), everything else 0, so the RAM is write-protected.
// Nametables: $5105 values that make vertical, horizontal or single-screen
// CIRAM layouts are modelled; until $5105 is written, and for ExRAM or
// fill-mode nametables, the header's mirroring stands in. The scanline IRQ,
// split screen, multiplier, sound and the 8x16 sprite CHR fetch rules are not
// modelled: the device has no PPU rendering and no CPU to interrupt.
#include <array>

#include "board_registry.h"
#include "cart_board.h"

namespace sim {

namespace {

struct ExromRam {
    size_t chip_bytes;  // 0: no RAM
    unsigned chips;
};

class Exrom : public CartBoard {
public:
    Exrom(const CartImage& image, const ExromRam& ram)
        : CartBoard(image, ram.chip_bytes * ram.chips), ram_(ram)
    {
    }

protected:
    void reset_registers() override
    {
        prg_mode_ = 3;
        chr_mode_ = 0;
        protect1_ = protect2_ = 0;
        exram_mode_ = 0;
        nametables_.reset();
        ram_bank_ = 0;
        prg_ = {0, 0, 0, 0xFF};
        chr_a_ = {};
        chr_b_ = {};
        chr_upper_ = 0;
        set_b_last_ = false;
        exram_.fill(0);
    }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if (addr >= 0x5C00 && addr < 0x6000) {
            if (exram_mode_ == 2)
                exram_[addr & 0x3FF] = value;
            return;
        }
        if (addr >= 0x5114 && addr <= 0x5117) {
            prg_[addr - 0x5114] = value;
        } else if (addr >= 0x5120 && addr <= 0x5127) {
            chr_a_[addr - 0x5120] = static_cast<uint16_t>(chr_upper_ << 8 | value);
            set_b_last_ = false;
        } else if (addr >= 0x5128 && addr <= 0x512B) {
            chr_b_[addr - 0x5128] = static_cast<uint16_t>(chr_upper_ << 8 | value);
            set_b_last_ = true;
        } else {
            switch (addr) {
            case 0x5100:
                prg_mode_ = value & 3;
                break;
            case 0x5101:
                chr_mode_ = value & 3;
                break;
            case 0x5102:
                protect1_ = value & 3;
                break;
            case 0x5103:
                protect2_ = value & 3;
                break;
            case 0x5104:
                exram_mode_ = value & 3;
                break;
            case 0x5105:
                nametables_ = value;
                break;
            case 0x5113:
                ram_bank_ = value & 7;
                break;
            case 0x5130:
                chr_upper_ = value & 3;
                break;
            default:
                break;
            }
        }
    }

    std::optional<uint8_t> read_low(uint16_t addr) override
    {
        if (addr >= 0x5C00 && addr < 0x6000 && exram_mode_ >= 2)
            return exram_[addr & 0x3FF];
        return std::nullopt;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        const unsigned window = (addr >> 13) & 3;
        unsigned reg = window;  // index into $5114-$5117
        unsigned ignored_bits = 0;
        switch (prg_mode_) {
        case 0:
            reg = 3;
            ignored_bits = 3;
            break;
        case 1:
            reg = window < 2 ? 1 : 3;
            ignored_bits = 1;
            break;
        case 2:
            reg = window < 2 ? 1 : window;
            ignored_bits = window < 2 ? 1 : 0;
            break;
        default:
            break;
        }
        const uint8_t value = prg_[reg];
        const uint32_t bank = (value & 0x7Fu & ~ignored_bits) | (window & ignored_bits);
        if (reg == 3 || (value & 0x80))
            return bank * 0x2000 + (addr & 0x1FFF);
        // RAM in the ROM area: the board's fetch and write below tell it from
        // a ROM offset by the flag bit.
        const auto ram = ram_window_offset(static_cast<uint8_t>(bank & 7), addr);
        return kRamWindow | (ram ? *ram : kNoRam | addr);
    }

    uint8_t prg_fetch(uint32_t offset) override
    {
        if (!(offset & kRamWindow))
            return CartBoard::prg_fetch(offset);
        if (offset & kNoRam)
            return open_bus(static_cast<uint16_t>(offset));
        return save_ram()[offset & 0xFFFF];
    }

    void write_register(uint16_t addr, uint8_t value) override
    {
        const uint32_t offset = prg_offset(addr);
        if ((offset & kRamWindow) && !(offset & kNoRam) && ram_writable())
            save_ram()[offset & 0xFFFF] = value;
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        const unsigned slot = (addr >> 10) & 7;  // 1 KiB window
        uint32_t kib = 0;
        if (set_b_last_) {
            const unsigned s = slot & 3;
            switch (chr_mode_) {
            case 0:
                kib = chr_b_[3] * 8u + slot;
                break;
            case 1:
                kib = chr_b_[3] * 4u + s;
                break;
            case 2:
                kib = chr_b_[s | 1] * 2u + (s & 1);
                break;
            default:
                kib = chr_b_[s];
                break;
            }
        } else {
            switch (chr_mode_) {
            case 0:
                kib = chr_a_[7] * 8u + slot;
                break;
            case 1:
                kib = chr_a_[slot | 3] * 4u + (slot & 3);
                break;
            case 2:
                kib = chr_a_[slot | 1] * 2u + (slot & 1);
                break;
            default:
                kib = chr_a_[slot];
                break;
            }
        }
        return kib * 0x400 + (addr & 0x3FF);
    }

    NametableLayout nametable_layout() const override
    {
        if (!nametables_)
            return header_layout();
        switch (*nametables_) {
        case 0x00:
            return NametableLayout::SingleLower;
        case 0x55:
            return NametableLayout::SingleUpper;
        case 0x44:
            return NametableLayout::Vertical;
        case 0x50:
            return NametableLayout::Horizontal;
        default:
            return header_layout();
        }
    }

    std::optional<uint32_t> ram_offset(uint16_t addr) const override
    {
        return ram_window_offset(ram_bank_, addr);
    }

    bool ram_writable() const override { return protect1_ == 2 && protect2_ == 1; }

private:
    static constexpr uint32_t kRamWindow = 0x80000000u;
    static constexpr uint32_t kNoRam = 0x40000000u;

    // Where RAM bank `bank` (3 bits) puts a CPU address, or nothing for an
    // empty socket.
    std::optional<uint32_t> ram_window_offset(uint8_t bank, uint16_t addr) const
    {
        const unsigned chip = (bank >> 2) & 1;
        if (chip >= ram_.chips)
            return std::nullopt;
        const uint32_t within = ((bank & 3u) * 0x2000u + (addr & 0x1FFFu)) % ram_.chip_bytes;
        return static_cast<uint32_t>(chip * ram_.chip_bytes + within);
    }

    const ExromRam ram_;
    uint8_t prg_mode_ = 3;
    uint8_t chr_mode_ = 0;
    uint8_t protect1_ = 0;
    uint8_t protect2_ = 0;
    uint8_t exram_mode_ = 0;
    std::optional<uint8_t> nametables_;
    uint8_t ram_bank_ = 0;
    std::array<uint8_t, 4> prg_{};
    std::array<uint16_t, 8> chr_a_{};
    std::array<uint16_t, 4> chr_b_{};
    uint8_t chr_upper_ = 0;
    bool set_b_last_ = false;
    std::array<uint8_t, 0x400> exram_{};
};

template <size_t chip_bytes, unsigned chips>
std::unique_ptr<Board> make_exrom(const CartImage& image, const BoardOptions&)
{
    return std::make_unique<Exrom>(image, ExromRam{chip_bytes, chips});
}

// EKROM's 8 KiB is the common battery configuration and the default.
const BoardRegistration kExrom{"exrom", &make_exrom<0x2000, 1>, {5}, {1024 * kKiB, 8192 * kKiB}};
const BoardRegistration kElrom{"elrom", &make_exrom<0, 0>, {}, {1024 * kKiB, 8192 * kKiB}};
const BoardRegistration kEtrom{"etrom", &make_exrom<0x2000, 2>, {}, {1024 * kKiB, 8192 * kKiB}};
const BoardRegistration kEwrom{"ewrom", &make_exrom<0x8000, 1>, {}, {1024 * kKiB, 8192 * kKiB}};
const BoardRegistration kExrom64k{"exrom64k", &make_exrom<0x8000, 2>, {}, {1024 * kKiB, 8192 * kKiB}};

}  // namespace

}  // namespace sim
