#include "firmware_flash.h"

#include <algorithm>

namespace sim {

uint16_t firmware_block_checksum(const uint8_t* data, size_t length)
{
    uint16_t crc = 0xFFFF;
    for (size_t i = 0; i < length; ++i) {
        crc ^= static_cast<uint16_t>(data[i] << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<uint16_t>((crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1);
    }
    return crc;
}

bool parse_firmware_checksum(const std::string& name, FirmwareChecksum& out)
{
    if (name == "crc16")
        out = FirmwareChecksum::crc16;
    else if (name == "sum16")
        out = FirmwareChecksum::sum16;
    else
        return false;
    return true;
}

uint16_t firmware_block_checksum(FirmwareChecksum kind, const uint8_t* data, size_t length)
{
    if (kind == FirmwareChecksum::crc16)
        return firmware_block_checksum(data, length);
    uint16_t sum = 0;
    for (size_t i = 0; i < length; ++i)
        sum = static_cast<uint16_t>(sum + data[i]);
    return sum;
}

FirmwareFlash::FirmwareFlash(std::vector<uint8_t> image) : bytes_(std::move(image))
{
    bytes_.resize(kFirmwareBytes, 0xFF);
}

int FirmwareFlash::block_at(uint32_t address)
{
    if (address < kFirmwareBase || (address - kFirmwareBase) % kFirmwareBlockBytes != 0)
        return -1;
    const uint32_t block = (address - kFirmwareBase) / kFirmwareBlockBytes;
    return block < kFirmwareBlocks ? static_cast<int>(block) : -1;
}

bool FirmwareFlash::covers(uint32_t address, size_t length)
{
    return address >= kFirmwareBase && length <= kFirmwareBytes &&
           address - kFirmwareBase <= kFirmwareBytes - length;
}

void FirmwareFlash::erase_block(int block)
{
    auto start = bytes_.begin() + static_cast<std::ptrdiff_t>(block * kFirmwareBlockBytes);
    std::fill(start, start + kFirmwareBlockBytes, 0xFF);
}

void FirmwareFlash::program(uint32_t address, const uint8_t* data, size_t length)
{
    const size_t offset = address - kFirmwareBase;
    for (size_t i = 0; i < length; ++i) {
        const size_t at = offset + i;
        if (failing_.count(static_cast<int>(at / kFirmwareBlockBytes)))
            continue;
        bytes_[at] &= data[i];
    }
}

uint16_t FirmwareFlash::block_checksum(int block) const
{
    return firmware_block_checksum(checksum_, bytes_.data() + block * kFirmwareBlockBytes, kFirmwareBlockBytes);
}

}  // namespace sim
