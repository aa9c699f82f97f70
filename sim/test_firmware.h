// Firmware images for tests. The real image is the vendor's; ours are
// pseudo-random bytes that carry their version text at a fixed offset, which
// is where the simulated application looks for the version it reports.
#pragma once

#include "firmware_flash.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sim {

constexpr size_t kImageVersionOffset = 0x200;
constexpr size_t kVersionTextBytes = 20;

// 49152 bytes: pseudo-random from `seed`, with `version` (at most 20 bytes,
// zero padded) at kImageVersionOffset.
std::vector<uint8_t> make_test_firmware(const std::string& version, uint64_t seed);

// The seed make-firmware uses when none is given: derived from the version,
// so that images of two versions differ in every block.
uint64_t default_firmware_seed(const std::string& version);

// The 48 block checksums of an image (see firmware_block_checksum).
std::vector<uint16_t> firmware_checksums(const std::vector<uint8_t>& image,
                                         FirmwareChecksum kind = FirmwareChecksum::crc16);

// The version text an image carries, or "" when the bytes at
// kImageVersionOffset are no application version.
std::string version_in_image(const std::vector<uint8_t>& image);

}  // namespace sim
