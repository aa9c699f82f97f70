#include "firmware_image_check.h"

#include "firmware_update.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr char kApplicationPrefix[] = "NES_PCB02_FW30";
constexpr size_t kPrefixLength = sizeof kApplicationPrefix - 1;
constexpr size_t kLongestVersion = 20;

bool printable(uint8_t byte)
{
    return byte >= 0x20 && byte < 0x7F;
}

}  // namespace

uint16_t firmware_block_checksum(const uint8_t* data, size_t length)
{
    uint16_t crc = 0xFFFF;
    for (size_t i = 0; i < length; ++i) {
        crc ^= static_cast<uint16_t>(data[i] << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) != 0 ? static_cast<uint16_t>((crc << 1) ^ 0x1021) : static_cast<uint16_t>(crc << 1);
    }
    return crc;
}

FirmwareTableCheck check_firmware_table(const FirmwareImage& image)
{
    FirmwareTableCheck check;
    if (image.bytes.size() != kFirmwareImageSize || image.checksums.size() != kFirmwareBlocks)
        return check;
    uint32_t agreeing = 0;
    for (uint32_t k = 0; k < kFirmwareBlocks; ++k) {
        const uint8_t* block = image.bytes.data() + size_t{kFirmwareBlockSize} * k;
        if (firmware_block_checksum(block, kFirmwareBlockSize) == image.checksums[k])
            ++agreeing;
        else if (check.firstDiffering < 0)
            check.firstDiffering = static_cast<int>(k);
    }
    using Agreement = FirmwareTableCheck::Agreement;
    check.agreement = agreeing == kFirmwareBlocks ? Agreement::All : agreeing == 0 ? Agreement::None : Agreement::Some;
    return check;
}

// The version is searched for rather than read at one offset: where the
// vendor's image keeps it is the vendor's business. The text must end with
// a zero byte within 20 bytes, as the device's version string does.
std::string firmware_image_version(const FirmwareImage& image)
{
    const std::vector<uint8_t>& bytes = image.bytes;
    auto at = bytes.begin();
    while (true) {
        at = std::search(at, bytes.end(), kApplicationPrefix, kApplicationPrefix + kPrefixLength);
        if (at == bytes.end())
            return {};
        const auto limit = bytes.end() - at < static_cast<std::ptrdiff_t>(kLongestVersion + 1)
                               ? bytes.end()
                               : at + kLongestVersion + 1;
        const auto end = std::find(at, limit, uint8_t{0});
        const bool hasRevision = end - at > static_cast<std::ptrdiff_t>(kPrefixLength);
        if (end != limit && hasRevision && std::all_of(at, end, printable))
            return std::string(at, end);
        ++at;
    }
}
