// Group 0x0E: the cartridge bus. Addresses and lengths are the low 16 bits
// of four-byte little-endian fields; payload starts at byte 12.
#include "device_model.h"
#include "sector_format.h"

#include <cstring>

namespace sim {

namespace {

constexpr size_t kAddressField = 4;
constexpr size_t kLengthField = 8;
constexpr size_t kPayload = 12;
constexpr size_t kMaxChunk = 480;
constexpr size_t kCipherBlock = 8;

bool chunk_length_ok(uint16_t length)
{
    return length >= 1 && length <= kMaxChunk;
}

}  // namespace

bool DeviceModel::on_init(const uint8_t* sector)
{
    // The cartridge stays powered between jobs: its mapper registers and RAM
    // keep their state, as they would in a real slot.
    old_adapter_ = sector[3] == 1;
    return true;
}

// The host always sends length 1. The device writes a longer run to
// consecutive addresses, and the model counts it as a protocol error.
bool DeviceModel::write_bytes(const uint8_t* sector, bool ppu, bool flash_we)
{
    const uint16_t address = read_le16(sector + kAddressField);
    const uint16_t length = read_le16(sector + kLengthField);
    if (!chunk_length_ok(length))
        return false;
    for (uint16_t i = 0; i < length; ++i) {
        const uint16_t at = static_cast<uint16_t>(address + i);
        if (ppu) {
            if (settings_.on_bus_write)
                settings_.on_bus_write(true, at, sector[kPayload + i]);
            board_.ppu_write(at, sector[kPayload + i]);
            continue;
        }
        if (!flash_we && at == unlock_.chr_first)
            host_latch_ = sector[kPayload + i];
        cpu_cycle(at, sector[kPayload + i], flash_we);
    }
    return true;
}

void DeviceModel::note_cpu_cycle(uint16_t address)
{
    // Writes below $8000 can reach save RAM; a test of a job that must
    // leave it alone reads this count.
    if (address < 0x8000)
        ++counters_.cpu_writes_below_8000;
}

void DeviceModel::cpu_cycle(uint16_t address, uint8_t value, bool flash_we)
{
    note_cpu_cycle(address);
    if (settings_.on_bus_write)
        settings_.on_bus_write(false, address, value);
    board_.cpu_write(address, value, flash_we);
}

bool DeviceModel::on_write_cpu(const uint8_t* sector)
{
    return write_bytes(sector, false, false);
}

bool DeviceModel::on_write_cpu_flash(const uint8_t* sector)
{
    return write_bytes(sector, false, true);
}

bool DeviceModel::on_write_ppu(const uint8_t* sector)
{
    return write_bytes(sector, true, false);
}

// A rewritable board runs the byte-program cycles on its chips; any other
// board meets the same four bus cycles, as it would in the real device.
void DeviceModel::program_prg_byte(uint16_t address, uint8_t value)
{
    const bool latch_mode = unlock_.chr_first >= 0x8000;
    if (FlashBoard* flash = board_.flash()) {
        // The board runs the cycles itself; they are counted as the device
        // makes them: the unlock pairs, the data cycle and, in the bank
        // latch mode, a latch write before each.
        const uint8_t data[4] = {0xAA, 0x55, 0xA0, value};
        const uint16_t at[4] = {unlock_.prg_first, unlock_.prg_second, unlock_.prg_first, address};
        for (int i = 0; i < 4; ++i) {
            if (latch_mode)
                note_cpu_cycle(unlock_.chr_first);
            note_cpu_cycle(at[i]);
            if (settings_.on_bus_write)
                settings_.on_bus_write(false, at[i], data[i]);
        }
        flash->program_prg(address, value);
        return;
    }
    if (!latch_mode) {
        cpu_cycle(unlock_.prg_first, 0xAA, true);
        cpu_cycle(unlock_.prg_second, 0x55, true);
        cpu_cycle(unlock_.prg_first, 0xA0, true);
        cpu_cycle(address, value, true);
        return;
    }
    // The bank latch mode: the latch written before every cycle.
    const uint8_t first = static_cast<uint8_t>(unlock_.chr_second & 0xFF);
    const uint8_t second = static_cast<uint8_t>(unlock_.chr_second >> 8);
    const uint8_t latches[4] = {first, second, first, host_latch_};
    const uint16_t at[4] = {unlock_.prg_first, unlock_.prg_second, unlock_.prg_first, address};
    const uint8_t data[4] = {0xAA, 0x55, 0xA0, value};
    for (int i = 0; i < 4; ++i) {
        cpu_cycle(unlock_.chr_first, latches[i], false);
        cpu_cycle(at[i], data[i], true);
    }
}

void DeviceModel::program_chr_byte(uint16_t address, uint8_t value)
{
    if (FlashBoard* flash = board_.flash()) {
        flash->program_chr(address, value);
        return;
    }
    // In the bank latch mode the CHR flash keeps its default addresses.
    const bool latch_mode = unlock_.chr_first >= 0x8000;
    const FlashUnlock defaults;
    const uint16_t first = latch_mode ? defaults.chr_first : unlock_.chr_first;
    const uint16_t second = latch_mode ? defaults.chr_second : unlock_.chr_second;
    board_.ppu_write(first, 0xAA);
    board_.ppu_write(second, 0x55);
    board_.ppu_write(first, 0xA0);
    board_.ppu_write(address, value);
}

// The first eight payload bytes arrive enciphered with this session's flash
// key, also when the chunk is shorter than eight bytes.
bool DeviceModel::program(const uint8_t* sector, bool chr)
{
    const uint16_t address = read_le16(sector + kAddressField);
    const uint16_t length = read_le16(sector + kLengthField);
    if (!chunk_length_ok(length))
        return false;
    uint8_t chunk[kMaxChunk];
    std::memcpy(chunk, sector + kPayload, kMaxChunk);
    decipher_.decipher_block(chunk);
    for (uint16_t i = 0; i < length; ++i) {
        const uint16_t at = static_cast<uint16_t>(address + i);
        if (chr)
            program_chr_byte(at, chunk[i]);
        else
            program_prg_byte(at, chunk[i]);
    }
    (chr ? counters_.chr_bytes_programmed : counters_.prg_bytes_programmed) += length;
    static_assert(kCipherBlock <= kMaxChunk, "the cipher block lies inside the chunk");
    return true;
}

bool DeviceModel::on_program_prg(const uint8_t* sector)
{
    return program(sector, false);
}

bool DeviceModel::on_program_chr(const uint8_t* sector)
{
    return program(sector, true);
}

bool DeviceModel::on_configure_flash(const uint8_t* sector)
{
    unlock_.prg_first = read_le16(sector + 12);
    unlock_.prg_second = read_le16(sector + 16);
    unlock_.chr_first = read_le16(sector + 20);
    unlock_.chr_second = read_le16(sector + 24);
    if (FlashBoard* flash = board_.flash())
        flash->configure_flash(unlock_.prg_first, unlock_.prg_second, unlock_.chr_first, unlock_.chr_second);
    return true;
}

}  // namespace sim
