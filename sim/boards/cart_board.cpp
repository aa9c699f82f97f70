#include "cart_board.h"

namespace sim {

namespace {
constexpr size_t kChrRamBytes = 8 * 1024;
}

CartBoard::CartBoard(const CartImage& image, size_t ram_bytes)
    : prg_(image.prg), chr_(image.chr.empty() ? std::vector<uint8_t>(kChrRamBytes, 0) : image.chr),
      chr_is_ram_(image.chr.empty()), ram_(ram_bytes, 0), header_layout_(layout_from_header(image.mirroring))
{
}

void CartBoard::power_on()
{
    // Save RAM keeps its contents (it has a battery); the nametable RAM
    // belongs to the device and starts cleared.
    nametables_.clear();
    reset_registers();
}

std::optional<uint32_t> CartBoard::ram_offset(uint16_t addr) const
{
    if (ram_.empty())
        return std::nullopt;
    return static_cast<uint32_t>(addr & 0x1FFF);
}

uint8_t CartBoard::ram_read(uint16_t addr)
{
    // Boards map the RAM window themselves, and a board may be built
    // without any RAM at all; then nothing answers there.
    const auto offset = ram_.empty() ? std::nullopt : ram_offset(addr);
    if (!offset)
        return open_bus(addr);
    return ram_[*offset % ram_.size()];
}

void CartBoard::ram_write(uint16_t addr, uint8_t value)
{
    const auto offset = ram_.empty() ? std::nullopt : ram_offset(addr);
    if (offset && ram_writable())
        ram_[*offset % ram_.size()] = value;
}

uint8_t CartBoard::cpu_read(uint16_t addr)
{
    if (addr >= 0x8000)
        return prg_fetch(prg_offset(addr));
    if (const auto answer = read_low(addr))
        return *answer;
    if (addr >= 0x6000)
        return ram_read(addr);
    return open_bus(addr);
}

void CartBoard::cpu_write(uint16_t addr, uint8_t value, bool flash_we)
{
    if (addr >= 0x8000) {
        // The flash cycle lands through the mapping that was in force before
        // the registers latch the same write.
        if (flash_we)
            prg_flash_cycle(prg_offset(addr), value);
        const uint8_t seen = has_bus_conflicts() ? value & prg_fetch(prg_offset(addr)) : value;
        write_register(addr, seen);
    } else {
        write_low_register(addr, value);
        if (addr >= 0x6000)
            ram_write(addr, value);
    }
}

uint8_t CartBoard::ppu_read(uint16_t addr)
{
    addr &= 0x3FFF;
    if (addr < 0x2000)
        return chr_fetch(chr_offset(addr));
    return nametables_.read(addr, nametable_layout());
}

void CartBoard::ppu_write(uint16_t addr, uint8_t value)
{
    addr &= 0x3FFF;
    if (addr < 0x2000)
        chr_store(chr_offset(addr), value);
    else
        nametables_.write(addr, value, nametable_layout());
}

uint8_t CartBoard::prg_fetch(uint32_t offset)
{
    return prg_[offset % prg_.size()];
}

uint8_t CartBoard::chr_fetch(uint32_t offset)
{
    return chr_[offset % chr_.size()];
}

void CartBoard::chr_store(uint32_t offset, uint8_t value)
{
    if (chr_is_ram_)
        chr_[offset % chr_.size()] = value;
}

}  // namespace sim
