// Bus details every board shares: the open-bus value of unmapped CPU areas,
// and the nametable RAM that the cartridge's mirroring wiring selects.
#pragma once

#include <array>
#include <cstdint>

#include "sim/board.h"

namespace sim {

// Nothing drives the data bus on a read of an unmapped CPU area; the last
// byte on it was the high byte of the address (the opcode's operand), so
// that is what a read returns.
inline uint8_t open_bus(uint16_t addr)
{
    return static_cast<uint8_t>(addr >> 8);
}

// How the board routes the nametable RAM's A10 (and, for four-screen, its
// own extra RAM).
enum class NametableLayout { Horizontal, Vertical, SingleLower, SingleUpper, FourScreen };

NametableLayout layout_from_header(CartImage::Mirroring mirroring);

// The PPU's 2 KiB nametable RAM, plus 2 KiB more for four-screen boards.
// The device has no console behind it, so the board carries this RAM to let
// scripts see the mirroring through PPU $2000-$3FFF.
class Nametables {
public:
    uint8_t read(uint16_t addr, NametableLayout layout) const;
    void write(uint16_t addr, uint8_t value, NametableLayout layout);
    void clear() { ram_.fill(0); }

private:
    static uint16_t ram_index(uint16_t addr, NametableLayout layout);
    std::array<uint8_t, 4096> ram_{};
};

}  // namespace sim
