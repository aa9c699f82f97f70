// The table of cartridge-bus operations that device_init fills and that the
// mapper script natives, the script host and the information request call.
#pragma once

#include <cstdint>

using ReadFn = int32_t (*)(int address, uint8_t* buffer, uint32_t length);
using ListWriteFn = int32_t (*)(const int* addresses, const int* values, int count);
using BlockWriteFn = int32_t (*)(int address, const uint8_t* data, int length);

// Every slot returns the byte count of its underlying read or write, 0 on
// failure. Addresses go out as their low 16 bits and values as their low 8.
struct DeviceOps {
    ReadFn read_cpu;               // memory window read
    ReadFn read_ppu;               // the same reader; PPU callers pass addresses below 0x4000
    ListWriteFn write_ppu;         // one sector per pair, code 0x08
    ListWriteFn write_cpu;         // code 0x05
    ListWriteFn write_cpu_flash;   // code 0x06
    BlockWriteFn program_prg;      // 480 bytes per sector, first 8 enciphered, code 0x09
    BlockWriteFn program_chr;      // code 0x0A
    BlockWriteFn write_cpu_block;  // one sector per byte, code 0x05
};

// All slots are null until the first device_init; never cleared afterwards.
extern DeviceOps device_ops;
