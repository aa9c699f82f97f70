#include "commands.h"

#include "cipher.h"
#include "sector_batch.h"
#include "volume.h"

#include <algorithm>
#include <cstring>

DeviceOps device_ops;

namespace {

constexpr size_t kPayload = 12;

// A 16-bit cartridge address or length: the low two bytes of a four-byte
// field whose upper bytes stay 0.
void put_bus_field(uint8_t* at, uint32_t value)
{
    put_le16(at, value & 0xFFFF);
}

// Address arithmetic is unsigned so that a run near the top of the int range
// wraps (only the low 16 bits go out) instead of overflowing.
uint32_t offset_address(int address, size_t offset)
{
    return static_cast<uint32_t>(address) + static_cast<uint32_t>(offset);
}

void fill_single_byte_write(uint8_t* sector, uint8_t code, uint32_t address, int value)
{
    set_command(sector, cmd::kBus, code);
    put_bus_field(sector + 4, address);
    put_bus_field(sector + 8, 1);
    sector[kPayload] = static_cast<uint8_t>(value & 0xFF);
}

int32_t send_single(uint8_t group, uint8_t code, const uint8_t* params = nullptr, size_t param_length = 0)
{
    SectorBatch batch(1);
    if (batch.sectors() == 0)
        return 0;
    set_command(batch.sector(0), group, code);
    if (param_length > 0)
        std::memcpy(batch.sector(0) + 3, params, param_length);
    return batch.send();
}

int32_t send_with_address(uint8_t code, uint32_t address)
{
    uint8_t params[4];
    put_le32(params, address);
    return send_single(cmd::kMaintenance, code, params, sizeof params);
}

int64_t sectors_for(int length, uint32_t chunk)
{
    return length >= 1 ? (static_cast<int64_t>(length) - 1) / chunk + 1 : 0;
}

uint32_t chunk_length(int length, uint32_t chunk, size_t index)
{
    return static_cast<uint32_t>(std::min<int64_t>(chunk, length - static_cast<int64_t>(chunk) * index));
}

int32_t read_cpu_window(int address, uint8_t* buffer, uint32_t length)
{
    return read_window(address, buffer, length);
}

int32_t write_ppu_list(const int* addresses, const int* values, int count)
{
    return list_write(cmd::kWritePpu, addresses, values, count);
}

int32_t write_cpu_list(const int* addresses, const int* values, int count)
{
    return list_write(cmd::kWriteCpu, addresses, values, count);
}

int32_t write_cpu_flash_list(const int* addresses, const int* values, int count)
{
    return list_write(cmd::kWriteCpuFlash, addresses, values, count);
}

int32_t program_prg_data(int address, const uint8_t* data, int length)
{
    return bulk_program(cmd::kProgramPrg, address, data, length);
}

int32_t program_chr_data(int address, const uint8_t* data, int length)
{
    return bulk_program(cmd::kProgramChr, address, data, length);
}

void fill_device_ops()
{
    // The CPU and PPU readers are one: the address alone tells the buses apart.
    device_ops = DeviceOps{read_cpu_window,      read_cpu_window,  write_ppu_list,   write_cpu_list,
                           write_cpu_flash_list, program_prg_data, program_chr_data, byte_run};
}

// Commands whose reply is read whatever became of the command write.
bool send_then_read(uint8_t code, uint8_t* buffer, uint32_t length)
{
    send_single(cmd::kMaintenance, code);
    return read_reply(kReplyOffset, buffer, length) != 0;
}

}  // namespace

int32_t list_write(uint8_t code, const int* addresses, const int* values, int count)
{
    SectorBatch batch(count);
    for (size_t i = 0; i < batch.sectors(); ++i)
        fill_single_byte_write(batch.sector(i), code, static_cast<uint32_t>(addresses[i]), values[i]);
    return batch.send();
}

int32_t byte_run(int address, const uint8_t* data, int length)
{
    SectorBatch batch(length);
    for (size_t i = 0; i < batch.sectors(); ++i)
        fill_single_byte_write(batch.sector(i), cmd::kWriteCpu, offset_address(address, i), data[i]);
    return batch.send();
}

int32_t bulk_program(uint8_t code, int address, const uint8_t* data, int length)
{
    SectorBatch batch(sectors_for(length, kProgramChunk));
    for (size_t i = 0; i < batch.sectors(); ++i) {
        uint8_t* sector = batch.sector(i);
        const uint32_t chunk = chunk_length(length, kProgramChunk, i);
        set_command(sector, cmd::kBus, code);
        put_bus_field(sector + 4, offset_address(address, kProgramChunk * i));
        put_bus_field(sector + 8, chunk);
        std::memcpy(sector + kPayload, data + kProgramChunk * i, chunk);
        // The block covers the zeros after a chunk shorter than 8 bytes too.
        encipher_blocks(sector + kPayload, 8);
    }
    return batch.send();
}

int32_t device_init(uint8_t old_adapter)
{
    fill_device_ops();
    return send_single(cmd::kBus, cmd::kInit, &old_adapter, 1);
}

int32_t configure_flash(int value0, int value1, int value2, int value3)
{
    SectorBatch batch(1);
    if (batch.sectors() == 0)
        return 0;
    uint8_t* sector = batch.sector(0);
    set_command(sector, cmd::kBus, cmd::kConfigureFlash);
    const int values[] = {value0, value1, value2, value3};
    for (size_t i = 0; i < 4; ++i)
        put_bus_field(sector + kPayload + 4 * i, static_cast<uint32_t>(values[i]));
    return batch.send();
}

int32_t restart_device()
{
    return send_single(cmd::kMaintenance, cmd::kRestartDevice);
}

bool write_mode(const uint8_t* bytes, uint32_t length)
{
    return send_single(cmd::kMaintenance, cmd::kWriteMode, bytes, std::min<uint32_t>(length, 4)) != 0;
}

bool save_version(const uint8_t* bytes, uint32_t length)
{
    return send_single(cmd::kMaintenance, cmd::kSaveVersion, bytes, std::min<uint32_t>(length, 16)) != 0;
}

bool begin_update()
{
    return send_single(cmd::kMaintenance, cmd::kBeginUpdate) != 0;
}

bool erase_block(uint32_t address)
{
    return send_with_address(cmd::kEraseBlock, address) != 0;
}

bool program_firmware(uint32_t address, const uint8_t* data, int length)
{
    SectorBatch batch(sectors_for(length, kFirmwareChunk));
    for (size_t i = 0; i < batch.sectors(); ++i) {
        uint8_t* sector = batch.sector(i);
        const uint32_t chunk = chunk_length(length, kFirmwareChunk, i);
        set_command(sector, cmd::kMaintenance, cmd::kProgramFirmware);
        put_le32(sector + 3, address + static_cast<uint32_t>(kFirmwareChunk * i));
        put_le16(sector + 7, chunk);
        std::memcpy(sector + kPayload, data + kFirmwareChunk * i, chunk);
    }
    return batch.send() != 0;
}

bool read_key(uint8_t* buffer, uint32_t length)
{
    if (send_single(cmd::kMaintenance, cmd::kReadKey) == 0)
        return false;
    return read_reply(kReplyOffset, buffer, length) != 0;
}

bool read_block_checksum(uint32_t address, uint16_t* out)
{
    if (send_with_address(cmd::kReadBlockChecksum, address) == 0)
        return false;
    // A reply may deliver fewer than two bytes; the missing one reads as 0.
    uint8_t reply[2] = {0, 0};
    if (read_reply(kReplyOffset, reply, sizeof reply) == 0)
        return false;
    *out = static_cast<uint16_t>(reply[0] | reply[1] << 8);
    return true;
}

bool read_mode(uint8_t* buffer, uint32_t length)
{
    return send_then_read(cmd::kReadMode, buffer, length);
}

bool read_saved_version(uint8_t* buffer, uint32_t length)
{
    return send_then_read(cmd::kReadSavedVersion, buffer, length);
}

bool read_version(uint8_t* buffer, uint32_t length)
{
    return read_reply(kVersionOffset, buffer, length) != 0;
}
