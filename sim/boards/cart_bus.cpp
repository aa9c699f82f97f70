#include "cart_bus.h"

namespace sim {

NametableLayout layout_from_header(CartImage::Mirroring mirroring)
{
    switch (mirroring) {
    case CartImage::Mirroring::Vertical:
        return NametableLayout::Vertical;
    case CartImage::Mirroring::FourScreen:
        return NametableLayout::FourScreen;
    case CartImage::Mirroring::Horizontal:
        break;
    }
    return NametableLayout::Horizontal;
}

uint16_t Nametables::ram_index(uint16_t addr, NametableLayout layout)
{
    // $3000-$3FFF mirrors $2000-$2FFF on the cartridge side; the palette at
    // $3F00 lives inside the PPU, which the device does not have.
    const uint16_t offset = addr & 0x03FF;
    const uint16_t screen = (addr >> 10) & 3;  // 0-3: $2000, $2400, $2800, $2C00
    switch (layout) {
    case NametableLayout::Horizontal:
        return static_cast<uint16_t>(((screen >> 1) << 10) | offset);
    case NametableLayout::Vertical:
        return static_cast<uint16_t>(((screen & 1) << 10) | offset);
    case NametableLayout::SingleLower:
        return offset;
    case NametableLayout::SingleUpper:
        return static_cast<uint16_t>(0x400 | offset);
    case NametableLayout::FourScreen:
        break;
    }
    return static_cast<uint16_t>((screen << 10) | offset);
}

uint8_t Nametables::read(uint16_t addr, NametableLayout layout) const
{
    return ram_[ram_index(addr, layout)];
}

void Nametables::write(uint16_t addr, uint8_t value, NametableLayout layout)
{
    ram_[ram_index(addr, layout)] = value;
}

}  // namespace sim
