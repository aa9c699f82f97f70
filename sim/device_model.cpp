#include "device_model.h"

#include "sector_format.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <string>

namespace sim {

namespace {

constexpr uint16_t kCpuBusStart = 0x4000;
constexpr uint16_t kCartridgeSpaceStart = 0x4020;
constexpr size_t kBusLengthField = 8;

void fill_from_random_device(uint8_t* out, size_t length)
{
    std::random_device source;
    for (size_t i = 0; i < length; ++i)
        out[i] = static_cast<uint8_t>(source());
}

// Copies the part of [start, start + size) that falls into the read window.
void copy_overlap(uint8_t* out, uint64_t offset, size_t length, uint64_t start, const uint8_t* data,
                  size_t size)
{
    const uint64_t from = std::max(offset, start);
    const uint64_t to = std::min(offset + length, start + size);
    if (from < to)
        std::memcpy(out + (from - offset), data + (from - start), to - from);
}

std::string hex_byte(uint8_t value)
{
    static const char digits[] = "0123456789ABCDEF";
    return {digits[value >> 4], digits[value & 0xF]};
}

std::string frame_problem(const uint8_t* sector)
{
    if (sector[0] != kSectorMarker)
        return "marker 0x" + hex_byte(sector[0]) + ", not 0x5A";
    const uint16_t crc = sector_crc(sector);
    return "CRC 0x" + hex_byte(sector[kCrcField]) + hex_byte(sector[kCrcField + 1]) + " stored, 0x" +
           hex_byte(static_cast<uint8_t>(crc >> 8)) + hex_byte(static_cast<uint8_t>(crc)) + " computed";
}

}  // namespace

const DeviceModel::Command DeviceModel::kCommands[] = {
    {0x0E, 0x01, &DeviceModel::on_init, true},
    {0x0E, 0x05, &DeviceModel::on_write_cpu, true},
    {0x0E, 0x06, &DeviceModel::on_write_cpu_flash, true},
    {0x0E, 0x08, &DeviceModel::on_write_ppu, true},
    {0x0E, 0x09, &DeviceModel::on_program_prg, true},
    {0x0E, 0x0A, &DeviceModel::on_program_chr, true},
    {0x0E, 0x0B, &DeviceModel::on_configure_flash, true},
    {0xF0, 0x04, &DeviceModel::on_read_key, false},
    {0xF0, 0x06, &DeviceModel::on_read_mode, false},
    {0xF0, 0x07, &DeviceModel::on_write_mode, false},
    {0xF0, 0x08, &DeviceModel::on_read_saved_version, false},
    {0xF0, 0x09, &DeviceModel::on_save_version, false},
    {0xF0, 0x0A, &DeviceModel::on_begin_update, false},
    {0xF0, 0xE0, &DeviceModel::on_erase_block, false},
    {0xF0, 0xE2, &DeviceModel::on_read_block_checksum, false},
    {0xF0, 0xE4, &DeviceModel::on_program_firmware, false},
    {0xF0, 0xFF, &DeviceModel::on_restart, false},
};

DeviceModel::DeviceModel(Board& board, DeviceSettings settings)
    : board_(board), settings_(std::move(settings)), firmware_(settings_.firmware)
{
    if (!settings_.random_fill)
        settings_.random_fill = fill_from_random_device;
    firmware_.flash().set_failing_blocks(settings_.failing_firmware_blocks);
    firmware_.flash().set_checksum(settings_.firmware_checksum);
    const std::string& id = settings_.identification;
    std::copy_n(id.begin(), std::min(id.size(), identification_.size()), identification_.begin());
    start_session();
    note_firmware();
}

void DeviceModel::note_firmware()
{
    counters_.firmware_running = firmware_.version_text();
    std::string sums;
    for (size_t block = 0; block < kFirmwareBlocks; ++block) {
        char hex[6];
        std::snprintf(hex, sizeof hex, block == 0 ? "%04X" : " %04X",
                      firmware_.flash().block_checksum(static_cast<int>(block)));
        sums += hex;
    }
    counters_.firmware_checksums = sums;
}

// Every power-on or restart hands out fresh keys.
void DeviceModel::start_session()
{
    settings_.random_fill(session_key_.data(), session_key_.size());
    decipher_.set_key(session_key_.data());
}

uint64_t DeviceModel::now_ms() const
{
    if (settings_.clock_ms)
        return settings_.clock_ms();
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void DeviceModel::execute_batch(const uint8_t* data, size_t length)
{
    ++counters_.batches;
    size_t at = 0;
    bool firmware_commands = false;
    for (; at + kSectorBytes <= length; at += kSectorBytes) {
        firmware_commands |= data[at + 1] == 0xF0;
        execute_sector(data + at, at / kSectorBytes);
    }
    // Only the maintenance group can change what runs or what the flash holds.
    if (firmware_commands)
        note_firmware();
    if (at < length)
        counters_.note_protocol_error(ProtocolError::ShortPiece,
                                      "batch " + std::to_string(counters_.batches) + ": " +
                                          std::to_string(length - at) + " bytes after the last whole sector");
}

const DeviceModel::Command* DeviceModel::find_command(uint8_t group, uint8_t code) const
{
    for (const Command& command : kCommands) {
        if (command.group == group && command.code == code)
            return &command;
    }
    return nullptr;
}

// "batch 3, sector 2, command 0E05", batch and sector counted from 1, for
// the report of the first protocol error.
std::string DeviceModel::where(size_t sector_index, const uint8_t* sector) const
{
    std::string text =
        "batch " + std::to_string(counters_.batches) + ", sector " + std::to_string(sector_index + 1);
    if (sector)
        text += ", command " + hex_byte(sector[1]) + hex_byte(sector[2]);
    return text;
}

void DeviceModel::execute_sector(const uint8_t* sector, size_t index)
{
    if (!sector_is_intact(sector)) {
        counters_.note_protocol_error(ProtocolError::Frame, where(index) + ": " + frame_problem(sector));
        return;
    }
    ++counters_.sectors[static_cast<uint16_t>(sector[1] << 8 | sector[2])];
    const Command* command = find_command(sector[1], sector[2]);
    if (!command) {
        counters_.note_protocol_error(ProtocolError::UnknownCommand,
                                      where(index, sector) + ": unknown command");
        return;
    }
    if (command->application_only && firmware_.in_boot_loader()) {
        counters_.note_protocol_error(ProtocolError::BootLoader,
                                      where(index, sector) +
                                          ": a cartridge command while the boot loader runs");
        return;
    }
    // A sector the host would never build so still runs as the device runs
    // it; it only counts, so that a test sees the host's mistake.
    std::string problem;
    const std::optional<ProtocolError> form_error = check_form(sector, problem);
    board_.tick(now_ms());
    reply_.fill(0);  // the reply area always answers the last command
    const bool done = (this->*command->run)(sector);
    if (form_error)
        counters_.note_protocol_error(*form_error, where(index, sector) + ": " + problem);
    else if (!done)
        counters_.note_protocol_error(ProtocolError::Refused,
                                      where(index, sector) +
                                          ": refused (a length or address out of range, or not allowed now)");
}

// What only a host that builds its sectors wrongly sends: a non-zero byte
// that the command does not use, a single-byte write whose length is not 1,
// an old-adapter flag that is neither 0 nor 1.
std::optional<ProtocolError> DeviceModel::check_form(const uint8_t* sector, std::string& problem) const
{
    SectorLayout layout;
    if (!command_layout(sector, layout))
        return ProtocolError::UnknownCommand;
    if (const size_t at = first_unused_nonzero(sector, layout)) {
        problem = "byte " + std::to_string(at) + " is 0x" + hex_byte(sector[at]) +
                  ", but the command uses only " + layout.describe();
        return ProtocolError::UnusedBytes;
    }
    const uint16_t command = static_cast<uint16_t>(sector[1] << 8 | sector[2]);
    const bool single_byte_write = command == 0x0E05 || command == 0x0E06 || command == 0x0E08;
    if (single_byte_write && read_le16(sector + kBusLengthField) != 1) {
        problem = "write length " + std::to_string(read_le16(sector + kBusLengthField)) + ", not 1";
        return ProtocolError::WriteLength;
    }
    if (command == 0x0E01 && sector[3] > 1) {
        problem = "old-adapter flag " + std::to_string(sector[3]) + ", neither 0 nor 1";
        return ProtocolError::BadValue;
    }
    return std::nullopt;
}

void DeviceModel::set_reply(const uint8_t* data, size_t length)
{
    reply_.fill(0);
    std::copy_n(data, std::min(length, reply_.size()), reply_.begin());
}

size_t DeviceModel::read_driver_file(uint64_t offset, uint8_t* out, size_t length)
{
    if (offset >= kDriverFileBytes)
        return 0;
    length = static_cast<size_t>(std::min<uint64_t>(length, kDriverFileBytes - offset));
    std::memset(out, 0, length);
    copy_overlap(out, offset, length, 0, reply_.data(), reply_.size());
    const std::string version = firmware_.version_text();
    copy_overlap(out, offset, length, kVersionFileOffset, reinterpret_cast<const uint8_t*>(version.data()),
                 version.size());
    copy_overlap(out, offset, length, kIdentificationOffset, identification_.data(), identification_.size());
    return length;
}

uint8_t DeviceModel::read_bus(uint16_t address)
{
    if (address < kCpuBusStart)
        return board_.ppu_read(address);
    if (address < kCartridgeSpaceStart)
        return static_cast<uint8_t>(address >> 8);  // the console's registers: open bus
    return board_.cpu_read(address);
}

// A marginal contact first: a bit flipped now and then, at the seeded rate.
// Then a loose contact, deterministically: the second, fourth, ... read of an
// unstable address gives the inverted byte, so any two reads in a row of it
// disagree whatever the cartridge holds.
uint8_t DeviceModel::unsteady(uint16_t address, uint8_t value)
{
    constexpr uint64_t kMarginalContactSalt = 5;
    const uint64_t ordinal = ++bus_bytes_read_;
    if (settings_.marginal_contact.hits(ordinal, settings_.fault_seed, kMarginalContactSalt)) {
        ++counters_.faults_injected;
        value ^= static_cast<uint8_t>(1u << (mix(settings_.fault_seed ^ mix(ordinal)) & 7));
    }
    for (const auto& [first, last] : settings_.unstable_reads) {
        if (address < first || address > last)
            continue;
        if (++unstable_read_counts_[address] % 2 != 0)
            return value;
        ++counters_.faults_injected;
        return static_cast<uint8_t>(~value);
    }
    return value;
}

size_t DeviceModel::read_dump_file(uint64_t offset, uint8_t* out, size_t length)
{
    if (offset >= kDumpFileBytes)
        return 0;
    length = static_cast<size_t>(std::min<uint64_t>(length, kDumpFileBytes - offset));
    board_.tick(now_ms());
    for (size_t i = 0; i < length; ++i) {
        const uint16_t address = static_cast<uint16_t>(offset + i);
        out[i] = unsteady(address, read_bus(address));
    }
    return length;
}

}  // namespace sim
