// The MMC3's banking registers, shared by the TxROM board and its rewritable
// twin.
//
//   $8000 even  bank select: bits 0-2 register R0-R7, bit 6 PRG mode,
//               bit 7 CHR A12 inversion
//   $8001 odd   bank data for the selected register
//   $A000 even  mirroring: 0 vertical, 1 horizontal (four-screen boards
//               ignore it)
//   $A001 odd   save RAM: bit 7 enable, bit 6 write protect
//   $C000-$FFFF IRQ latch, reload, disable, enable: accepted and ignored, as
//               the device has no CPU to interrupt
//
// PRG: R6 and R7 are 8 KiB banks; the second-last bank is fixed at $C000
// (mode 0) or $8000 (mode 1) and the last bank at $E000. CHR: R0 and R1 are
// 2 KiB banks (bit 0 ignored) at $0000/$0800, R2-R5 1 KiB banks at
// $1000-$1C00; inversion swaps the two halves.
//
// Power-on: R0-R7 = 0, 2, 4, 5, 6, 7, 0, 1, bank select 0, vertical
// mirroring, save RAM disabled (scripts must enable it through $A001, as on
// the chips that power up that way).
#pragma once

#include <array>
#include <cstdint>

#include "cart_bus.h"

namespace sim {

class Mmc3Registers {
public:
    void power_on();
    void write(uint16_t addr, uint8_t value);

    uint32_t prg_offset(uint16_t addr, size_t prg_bytes) const;
    uint32_t chr_offset(uint16_t addr) const;
    NametableLayout layout(NametableLayout header_layout) const;
    bool ram_enabled() const { return ram_control_ & 0x80; }
    bool ram_writable() const { return (ram_control_ & 0xC0) == 0x80; }
    // For clones that bank outside the MMC3: the raw register values, and the
    // protect bit alone (some keep their RAM on whatever bit 7 says).
    uint8_t bank(int r) const { return banks_[r & 7]; }
    bool ram_write_protected() const { return ram_control_ & 0x40; }

private:
    uint8_t select_ = 0;
    std::array<uint8_t, 8> banks_{};
    bool horizontal_ = false;
    uint8_t ram_control_ = 0;
};

}  // namespace sim
