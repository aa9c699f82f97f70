#include "mmc3_registers.h"

namespace sim {

void Mmc3Registers::power_on()
{
    select_ = 0;
    banks_ = {0, 2, 4, 5, 6, 7, 0, 1};
    horizontal_ = false;
    ram_control_ = 0;
}

void Mmc3Registers::write(uint16_t addr, uint8_t value)
{
    const bool odd = addr & 1;
    switch (addr & 0xE000) {
    case 0x8000:
        if (odd)
            banks_[select_ & 7] = value;
        else
            select_ = value;
        break;
    case 0xA000:
        if (odd)
            ram_control_ = value & 0xC0;
        else
            horizontal_ = value & 1;
        break;
    default:
        break;
    }
}

uint32_t Mmc3Registers::prg_offset(uint16_t addr, size_t prg_bytes) const
{
    const uint32_t second_last = static_cast<uint32_t>(prg_bytes / 0x2000 - 2);
    const bool swapped = select_ & 0x40;
    uint32_t bank = 0;
    switch (addr & 0xE000) {
    case 0x8000:
        bank = swapped ? second_last : banks_[6];
        break;
    case 0xA000:
        bank = banks_[7];
        break;
    case 0xC000:
        bank = swapped ? banks_[6] : second_last;
        break;
    default:
        bank = second_last + 1;
        break;
    }
    return bank * 0x2000 + (addr & 0x1FFF);
}

uint32_t Mmc3Registers::chr_offset(uint16_t addr) const
{
    const uint16_t a = (select_ & 0x80) ? (addr ^ 0x1000) : addr;
    const unsigned slot = (a >> 10) & 7;
    const uint32_t bank = slot < 4 ? (banks_[slot >> 1] & 0xFEu) | (slot & 1) : banks_[slot - 2];
    return bank * 0x400 + (a & 0x3FF);
}

NametableLayout Mmc3Registers::layout(NametableLayout header_layout) const
{
    if (header_layout == NametableLayout::FourScreen)
        return header_layout;
    return horizontal_ ? NametableLayout::Horizontal : NametableLayout::Vertical;
}

}  // namespace sim
