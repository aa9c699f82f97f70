// Volume transport: the device is a small removable volume and everything we
// say to it or hear from it passes through three files on that volume.
//
// All functions work on process-wide state and never throw. Byte counts are
// signed 32-bit; 0 means failure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr uint32_t kSectorSize = 512;
constexpr uint32_t kBounceSize = 1024;
constexpr uint32_t kReplyOffset = 0;
constexpr uint32_t kVersionOffset = 0x2000;
constexpr uint32_t kMarkerOffset = 0x8000;

constexpr const char* kCommandFile = "CMD.CMD";
constexpr const char* kDriverFile = "K-DRIVER.DMP";
constexpr const char* kWindowFile = "DUMP.ROM";

// A mount point on Linux, "E:" on Windows. Empty until the first find_device
// and after a find_device that found nothing; the transfers below refuse to
// run with an empty root rather than address the file system's root.
constexpr size_t kDeviceRootSize = 4096;
extern char device_root[kDeviceRootSize];

// Receives the marker block during find_device and every reply or window
// read shorter than kBounceSize; holds it until the next such read.
extern uint8_t bounce_buffer[kBounceSize];

// Picks the device volume (see volume_choice.h) and sets device_root to it.
// `hint` may be null; all callers pass "NES".
bool find_device(const char* hint);

// Every volume that find_device could pick, in its order (the first is the
// one it picks), for telling the user that there are several.
std::vector<std::string> find_all_devices(const char* hint);

// From now on find_device tries `root` alone: the user named the device, and
// another one must never be taken in its place. An empty root searches again.
void restrict_device_search(const std::string& root);
// The root given to restrict_device_search, or an empty string.
const std::string& restricted_device_root();

// Cache-bypassing positioned read of an existing file. Like the Windows
// unbuffered read it mirrors, it returns 0 when `offset` or `length` is not a
// multiple of kSectorSize. Returns the bytes read, 0 on any failure. On
// Windows `path` is UTF-8, as every file name of ours is (output_file.h).
int32_t read_at(const char* path, void* buffer, uint32_t length, int64_t offset);

// Creates or truncates the file and writes `length` bytes; the data has
// reached the medium before it returns. Returns the bytes written, 0 on any
// failure (also when `length` is 0: the file is then empty).
int32_t write_whole_file(const char* path, const void* data, uint32_t length);

// CRC-16/XMODEM over bytes 0-509 of a 512-byte command sector.
uint16_t crc16_sector(const uint8_t* sector);

// Frames every sector of the batch in place (marker 0x5A, CRC high byte first
// at 510-511) and writes the batch to CMD.CMD in one file write. `length` is a
// multiple of kSectorSize. Returns the bytes written.
int32_t send_commands(uint8_t* batch, uint32_t length);

// Reads `length` bytes at `offset` of K-DRIVER.DMP (read_reply) or at the bus
// address of DUMP.ROM (read_window). Reads of kBounceSize or more go straight
// to `buffer`; shorter ones fetch kBounceSize bytes into bounce_buffer and
// deliver the first `length`. Returns the bytes delivered; `buffer` receives
// nothing beyond them.
int32_t read_reply(int64_t offset, void* buffer, uint32_t length);
int32_t read_window(int64_t address, void* buffer, uint32_t length);

// Builds "<device_root><separator><name>" into `out`. False when there is no
// device root or the path does not fit.
bool device_file_path(const char* name, char* out, size_t size);
