// The device's command set. Each operation builds its sectors, sends them as
// one batch and, when the command has a reply, reads it straight afterwards
// from offset 0 of K-DRIVER.DMP.
#pragma once

#include "device_ops.h"

#include <cstdint>

// Command groups and codes (byte 1 and byte 2 of a sector).
namespace cmd {
constexpr uint8_t kBus = 0x0E;
constexpr uint8_t kInit = 0x01;
constexpr uint8_t kWriteCpu = 0x05;
constexpr uint8_t kWriteCpuFlash = 0x06;
constexpr uint8_t kWritePpu = 0x08;
constexpr uint8_t kProgramPrg = 0x09;
constexpr uint8_t kProgramChr = 0x0A;
constexpr uint8_t kConfigureFlash = 0x0B;

constexpr uint8_t kMaintenance = 0xF0;
constexpr uint8_t kReadKey = 0x04;
constexpr uint8_t kReadMode = 0x06;
constexpr uint8_t kWriteMode = 0x07;
constexpr uint8_t kReadSavedVersion = 0x08;
constexpr uint8_t kSaveVersion = 0x09;
constexpr uint8_t kBeginUpdate = 0x0A;
constexpr uint8_t kEraseBlock = 0xE0;
constexpr uint8_t kReadBlockChecksum = 0xE2;
constexpr uint8_t kProgramFirmware = 0xE4;
constexpr uint8_t kRestartDevice = 0xFF;
}  // namespace cmd

constexpr uint32_t kProgramChunk = 480;   // data bytes per bulk program sector
constexpr uint32_t kFirmwareChunk = 472;  // data bytes per firmware program sector
constexpr uint32_t kVersionLength = 20;

// Fills device_ops (before anything is written, so the table is filled even
// when the write fails), then sends the init command. Returns the write count.
int32_t device_init(uint8_t old_adapter);

// Return the command write's byte count.
int32_t configure_flash(int value0, int value1, int value2, int value3);
int32_t restart_device();

// True when the command write returned a non-zero count. write_mode carries
// up to 4 bytes, save_version up to 16; longer input is cut to the field.
bool write_mode(const uint8_t* bytes, uint32_t length);
bool save_version(const uint8_t* bytes, uint32_t length);
bool begin_update();
bool erase_block(uint32_t address);
bool program_firmware(uint32_t address, const uint8_t* data, int length);

// Send, then read the reply only when the command write succeeded; `buffer`
// is untouched otherwise. The checksum is the reply's little-endian 16 bits.
bool read_key(uint8_t* buffer, uint32_t length);
bool read_block_checksum(uint32_t address, uint16_t* out);

// Send without looking at the write's result, then read the reply anyway.
bool read_mode(uint8_t* buffer, uint32_t length);
bool read_saved_version(uint8_t* buffer, uint32_t length);

// No command: the version string at offset 0x2000 of K-DRIVER.DMP.
bool read_version(uint8_t* buffer, uint32_t length);

// The slot implementations, exposed for tests and for callers that want one
// operation without going through the table.
int32_t list_write(uint8_t code, const int* addresses, const int* values, int count);
int32_t byte_run(int address, const uint8_t* data, int length);
int32_t bulk_program(uint8_t code, int address, const uint8_t* data, int length);
