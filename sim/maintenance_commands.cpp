// Group 0xF0: keys, the mode word, saved version and the boot loader's
// firmware update commands.
#include "device_model.h"
#include "sector_format.h"

namespace sim {

namespace {

constexpr size_t kParameters = 3;
constexpr size_t kFirmwareLengthField = 7;
constexpr size_t kPayload = 12;
constexpr uint16_t kMaxFirmwareChunk = 472;
constexpr size_t kKeyBytes = 8;
constexpr size_t kModeReplyBytes = 16;
constexpr size_t kSavedVersionField = 16;

}  // namespace

// In the application the first 8 bytes are the flash key; in the boot loader
// they are the update key. Both are fresh after every restart.
bool DeviceModel::on_read_key(const uint8_t*)
{
    set_reply(session_key_.data(), session_key_.size());
    return true;
}

bool DeviceModel::on_read_mode(const uint8_t*)
{
    uint8_t reply[kModeReplyBytes] = {};
    std::copy(firmware_.mode_word().begin(), firmware_.mode_word().end(), reply);
    set_reply(reply, sizeof reply);
    return true;
}

bool DeviceModel::on_write_mode(const uint8_t* sector)
{
    firmware_.set_mode_word(sector + kParameters);
    return true;
}

bool DeviceModel::on_read_saved_version(const uint8_t*)
{
    set_reply(firmware_.saved_version().data(), firmware_.saved_version().size());
    return true;
}

bool DeviceModel::on_save_version(const uint8_t* sector)
{
    firmware_.save_version(sector + kParameters, kSavedVersionField);
    return true;
}

bool DeviceModel::on_begin_update(const uint8_t*)
{
    if (!firmware_.in_boot_loader())
        return false;
    firmware_.begin_update();
    return true;
}

bool DeviceModel::update_allowed() const
{
    return firmware_.in_boot_loader() && firmware_.update_open();
}

bool DeviceModel::on_erase_block(const uint8_t* sector)
{
    const int block = FirmwareFlash::block_at(read_le32(sector + kParameters));
    if (!update_allowed() || block < 0)
        return false;
    firmware_.flash().erase_block(block);
    firmware_.note_flash_written();
    return true;
}

bool DeviceModel::on_read_block_checksum(const uint8_t* sector)
{
    const int block = FirmwareFlash::block_at(read_le32(sector + kParameters));
    if (!firmware_.in_boot_loader() || block < 0)
        return false;
    uint8_t reply[2];
    write_le16(reply, firmware_.flash().block_checksum(block));
    set_reply(reply, sizeof reply);
    return true;
}

// The host XORs image byte k with update key byte k mod 8, k counted from the
// start of the image, so the key position follows the flash address.
bool DeviceModel::on_program_firmware(const uint8_t* sector)
{
    const uint32_t address = read_le32(sector + kParameters);
    const uint16_t length = read_le16(sector + kFirmwareLengthField);
    if (!update_allowed() || length < 1 || length > kMaxFirmwareChunk ||
        !FirmwareFlash::covers(address, length))
        return false;
    uint8_t plain[kMaxFirmwareChunk];
    for (uint16_t i = 0; i < length; ++i)
        plain[i] = sector[kPayload + i] ^ session_key_[(address - kFirmwareBase + i) % kKeyBytes];
    firmware_.flash().program(address, plain, length);
    firmware_.note_flash_written();
    counters_.firmware_bytes_programmed += length;
    return true;
}

bool DeviceModel::on_restart(const uint8_t*)
{
    firmware_.restart();
    start_session();
    return true;
}

}  // namespace sim
