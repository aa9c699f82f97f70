// What can be known of a firmware image before it is written: whether its
// blocks are those its checksum table names, and which version it holds. A
// mismatch means the wrong table, or a damaged image; either would be found
// only after every block had been erased and programmed, with the device
// left in its boot loader.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct FirmwareImage;

// The checksum the boot loader reports for a block (read_block_checksum):
// CRC-16/CCITT-FALSE over its bytes as stored, that is, as the image holds
// them before the update key is applied (polynomial 0x1021, initial value
// 0xFFFF, not reflected, no final XOR).
uint16_t firmware_block_checksum(const uint8_t* data, size_t length);

// The first block (0 to 47) whose checksum differs from the table's, or -1
// when all agree. -1 also for an image that is not there.
int first_differing_firmware_block(const FirmwareImage& image);

// The application version text the image carries ("NES_PCB02_FW30" and the
// revision, up to the first zero byte, at most 20 bytes), wherever it lies in
// the image; empty when it names none.
std::string firmware_image_version(const FirmwareImage& image);
