// The device's own firmware flash: 48 blocks of 1 KiB at 0x08004000, erased
// and programmed block-wise by the boot loader.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace sim {

constexpr uint32_t kFirmwareBase = 0x08004000;
constexpr size_t kFirmwareBlockBytes = 1024;
constexpr size_t kFirmwareBlocks = 48;
constexpr size_t kFirmwareBytes = kFirmwareBlockBytes * kFirmwareBlocks;

// The checksum read_block_checksum reports: CRC-16/CCITT-FALSE (polynomial
// 0x1021, initial value 0xFFFF, not reflected, no final XOR) over the block's
// bytes as stored. Unlike a byte sum it notices bytes that trade places.
uint16_t firmware_block_checksum(const uint8_t* data, size_t length);

// How the boot loader computes it is its own affair; a boot loader of
// another kind (`--firmware-checksum sum16`) reports the 16-bit sum of the
// block's bytes instead, so that a host can be tried against a table it
// cannot recompute.
enum class FirmwareChecksum { crc16, sum16 };
bool parse_firmware_checksum(const std::string& name, FirmwareChecksum& out);
uint16_t firmware_block_checksum(FirmwareChecksum kind, const uint8_t* data, size_t length);

class FirmwareFlash {
public:
    explicit FirmwareFlash(std::vector<uint8_t> image);

    // Blocks whose cells never take a programmed value (a fault switch).
    void set_failing_blocks(std::set<int> blocks) { failing_ = std::move(blocks); }
    void set_checksum(FirmwareChecksum kind) { checksum_ = kind; }

    // The block number of a block-aligned address inside the flash, or -1.
    static int block_at(uint32_t address);
    // True when [address, address + length) lies inside the flash.
    static bool covers(uint32_t address, size_t length);

    void erase_block(int block);
    // Flash cells only go from 1 to 0: programming ANDs into what is there,
    // so a block that was not erased first ends up wrong, as on a real chip.
    void program(uint32_t address, const uint8_t* data, size_t length);
    uint16_t block_checksum(int block) const;

    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
    std::set<int> failing_;
    FirmwareChecksum checksum_ = FirmwareChecksum::crc16;
};

}  // namespace sim
