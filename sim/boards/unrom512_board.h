// UNROM 512 (mapper 30), the discrete board's side shared by its mask-ROM
// form and the self-flashable one. `Base` is CartBoard or FlashCartBoard.
//
// One 8-bit latch, NCCPPPPP:
//   bits 0-4  16 KiB PRG bank at $8000-$BFFF; $C000-$FFFF is fixed to the
//             last 16 KiB (the bank lines are ORed with CPU A14)
//   bits 5-6  8 KiB CHR bank at PPU $0000 (32 KiB of CHR RAM)
//   bit 7     the screen page, where the pads choose one-screen nametables
// The boards' solder pads show in header byte 6, bits 3 and 0: 00 horizontal
// mirroring, 01 vertical, 10 one screen (bit 7's page), 11 four screens in
// the last 8 KiB of CHR RAM (PPU $2000-$3FFF, the board's own VRAM). The
// NES 2.0 submapper 3 board switches horizontal/vertical with bit 7 instead.
//
// Two builds. The original board's latch answers all of $8000-$FFFF and the
// ROM fights it (bus conflicts). The self-flashable build decodes the latch
// at $C000-$FFFF only and routes writes to $8000-$BFFF to the PRG flash; it
// has no bus conflicts. The header's battery bit or submapper says which
// (unrom512.cpp).
// The latch powers on as 0.
#pragma once

#include <array>
#include <cstdint>

#include "cart_board.h"

namespace sim {

template <class Base> class Unrom512Board : public Base {
public:
    template <typename... Args>
    Unrom512Board(const CartImage& image, bool self_flashable, Args&&... args)
        : Base(image, std::forward<Args>(args)...), self_flashable_(self_flashable),
          chr_rom_(!image.chr.empty()), pads_(image.flags6 & 0x09), switched_mirroring_(image.submapper == 3)
    {
    }

    uint8_t ppu_read(uint16_t addr) override
    {
        addr &= 0x3FFF;
        if (four_screen() && addr >= 0x2000)
            return chr_ram_[cartridge_vram(addr)];
        return Base::ppu_read(addr);
    }

    void ppu_write(uint16_t addr, uint8_t value) override
    {
        addr &= 0x3FFF;
        if (four_screen() && addr >= 0x2000)
            chr_ram_[cartridge_vram(addr)] = value;
        else
            Base::ppu_write(addr, value);
    }

protected:
    static constexpr uint32_t kChrRamBytes = 0x8000;

    void reset_registers() override { latch_ = 0; }

    void write_register(uint16_t addr, uint8_t value) override
    {
        if (!self_flashable_ || addr >= 0xC000)
            latch_ = value;
    }

    bool has_bus_conflicts() const override { return !self_flashable_; }

    uint32_t prg_offset(uint16_t addr) const override
    {
        // Bank 31 is the last 16 KiB of the largest chip; a smaller ROM or
        // chip leaves the high lines unconnected, so it is its own last bank.
        const uint32_t bank = addr >= 0xC000 ? 0x1F : (latch_ & 0x1F);
        return bank * 0x4000u + (addr & 0x3FFF);
    }

    uint32_t chr_offset(uint16_t addr) const override
    {
        return ((latch_ >> 5) & 0x03) * 0x2000u + (addr & 0x1FFF);
    }

    uint8_t chr_fetch(uint32_t offset) override
    {
        return chr_rom_ ? Base::chr_fetch(offset) : chr_ram_[offset % kChrRamBytes];
    }

    void chr_store(uint32_t offset, uint8_t value) override
    {
        if (!chr_rom_)
            chr_ram_[offset % kChrRamBytes] = value;
    }

    NametableLayout nametable_layout() const override
    {
        // Submapper 3: bit 7 set is vertical mirroring, clear horizontal.
        if (switched_mirroring_)
            return (latch_ & 0x80) ? NametableLayout::Vertical : NametableLayout::Horizontal;
        if (pads_ == 0x08)
            return (latch_ & 0x80) ? NametableLayout::SingleUpper : NametableLayout::SingleLower;
        return pads_ == 0x01 ? NametableLayout::Vertical : NametableLayout::Horizontal;
    }

    bool self_flashable() const { return self_flashable_; }

private:
    bool four_screen() const { return !switched_mirroring_ && pads_ == 0x09; }
    static uint32_t cartridge_vram(uint16_t addr) { return kChrRamBytes - 0x2000 + (addr & 0x1FFF); }

    bool self_flashable_;
    bool chr_rom_;
    uint8_t pads_;
    bool switched_mirroring_;
    uint8_t latch_ = 0;
    std::array<uint8_t, kChrRamBytes> chr_ram_{};
};

}  // namespace sim
