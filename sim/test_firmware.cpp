#include "test_firmware.h"

#include "firmware_flash.h"

#include <algorithm>
#include <cstring>

namespace sim {

namespace {

uint64_t splitmix64(uint64_t& state)
{
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

const char kApplicationPrefix[] = "NES_PCB02_FW";

}  // namespace

std::vector<uint8_t> make_test_firmware(const std::string& version, uint64_t seed)
{
    std::vector<uint8_t> image(kFirmwareBytes);
    uint64_t state = seed;
    for (size_t i = 0; i < image.size(); i += 8) {
        const uint64_t word = splitmix64(state);
        for (size_t b = 0; b < 8; ++b)
            image[i + b] = static_cast<uint8_t>(word >> (8 * b));
    }
    uint8_t* text = image.data() + kImageVersionOffset;
    std::memset(text, 0, kVersionTextBytes);
    std::memcpy(text, version.data(), std::min(version.size(), kVersionTextBytes));
    return image;
}

uint64_t default_firmware_seed(const std::string& version)
{
    uint64_t hash = 0xCBF29CE484222325ull;  // FNV-1a
    for (unsigned char c : version)
        hash = (hash ^ c) * 0x100000001B3ull;
    return hash;
}

std::vector<uint16_t> firmware_checksums(const std::vector<uint8_t>& image, FirmwareChecksum kind)
{
    std::vector<uint16_t> sums;
    for (size_t block = 0; block < kFirmwareBlocks; ++block)
        sums.push_back(
            firmware_block_checksum(kind, image.data() + block * kFirmwareBlockBytes, kFirmwareBlockBytes));
    return sums;
}

std::string version_in_image(const std::vector<uint8_t>& image)
{
    if (image.size() < kImageVersionOffset + kVersionTextBytes)
        return {};
    const char* text = reinterpret_cast<const char*>(image.data() + kImageVersionOffset);
    const std::string version(text, strnlen(text, kVersionTextBytes));
    if (version.compare(0, sizeof kApplicationPrefix - 1, kApplicationPrefix) != 0)
        return {};
    return version;
}

}  // namespace sim
