// A plain NROM backup through the device's command set: what mapper 0's
// script does, without the script engine. NROM has no registers, so the
// whole PRG and CHR are two window reads.
#pragma once

#include <string>

struct NromLayout {
    long prgSize = 0x8000;  // 16 KiB (NROM-128) or 32 KiB (NROM-256)
    long chrSize = 0x2000;  // 8 KiB of CHR ROM, or 0 for CHR RAM
    bool vertical = false;  // the board's mirroring, written into the header
};

// Reads the cartridge through device_ops (device_init must have filled it)
// and writes an iNES image to `path`, replacing any file there only when
// every read succeeded. False with `error` set otherwise.
bool dump_nrom(const NromLayout& layout, const char* path, std::string& error);
