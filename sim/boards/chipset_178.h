// The PRG banking of the chipset behind mappers 178 and 551 (Waixing FS305,
// Nanjing NJ0430, Jncota): $4800 bits 1-2 the mode, $4801 PRG A16-A14,
// $4802 PRG A24-A17.
//
//   mode 0  NROM-256: PRG A14 = CPU A14
//   mode 1  UNROM: A16-A14 = 111 at $C000
//   mode 2  NROM-128
//   mode 3  UNROM with bit 0 of the fixed bank selectable
#pragma once

#include <array>
#include <cstdint>

#include "cart_board.h"

namespace sim {

inline uint32_t chipset_178_prg_offset(uint8_t mode, uint8_t low, uint8_t high, uint16_t addr)
{
    const uint32_t outer = uint32_t{high} << 3;
    const uint32_t inner = low & 7u;
    const bool upper = addr >= 0xC000;
    uint32_t bank = 0;
    switch ((mode >> 1) & 3) {
    case 0:
        bank = (inner & 6) | (upper ? 1 : 0);
        break;
    case 1:
        bank = upper ? 7 : inner;
        break;
    case 2:
        bank = inner;
        break;
    default:
        bank = upper ? (6 | (inner & 1)) : inner;
        break;
    }
    return (outer | bank) * 0x4000 + (addr & 0x3FFF);
}

// A board of this chipset: the four registers at exactly $4800-$4803 (the
// documentation gives the addresses only), in effect on any of the writes,
// and its PRG. The board says what $4803 does.
class Chipset178Board : public CartBoard {
public:
    using CartBoard::CartBoard;

protected:
    void reset_registers() override { regs_ = {}; }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if (addr >= 0x4800 && addr <= 0x4803)
            regs_[addr & 3] = value;
    }

    uint32_t prg_offset(uint16_t addr) const override
    {
        return chipset_178_prg_offset(regs_[0], regs_[1], regs_[2], addr);
    }

    uint8_t mode() const { return regs_[0]; }
    uint8_t fourth_register() const { return regs_[3]; }

private:
    std::array<uint8_t, 4> regs_{};
};

}  // namespace sim
