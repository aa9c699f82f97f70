// What can be known of a firmware image before it is written: whether its
// blocks are those its checksum table names, and which version it holds.
// Neither is certain: the vendor's image is enciphered and how the device
// computes a block's checksum is its own affair, so both checks only ever
// stop an update when the image itself shows that something is wrong.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct FirmwareImage;

// The one block checksum Kestrel knows: CRC-16/CCITT-FALSE over a block's
// bytes as stored, before the update key is applied (polynomial 0x1021,
// initial value 0xFFFF, not reflected, no final XOR).
uint16_t firmware_block_checksum(const uint8_t* data, size_t length);

// The image's table held against firmware_block_checksum. All blocks
// agreeing: the table is of that kind and the image is whole. Some agreeing:
// the table is of that kind too, so the blocks that differ are damaged (or
// the table is). None agreeing: the table is of a kind Kestrel does not
// know, and only the device can check the blocks as it writes them.
struct FirmwareTableCheck {
    enum class Agreement { All, Some, None };
    Agreement agreement = Agreement::All;
    int firstDiffering = -1;  // 0 to 47 unless all agree
};
// An image that is not there counts as agreeing: there is nothing to check.
FirmwareTableCheck check_firmware_table(const FirmwareImage& image);

// The application version text the image carries ("NES_PCB02_FW30" and the
// revision, up to the first zero byte, at most 20 bytes), wherever it lies in
// the image; empty when it names none.
std::string firmware_image_version(const FirmwareImage& image);
