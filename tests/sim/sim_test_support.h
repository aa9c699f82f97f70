// Building blocks for device-model tests: sectors framed the way the host
// frames them, and a board that records every bus cycle it sees.
#pragma once

#include "sim/board.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace simtest {

using Sector = std::array<uint8_t, 512>;
using Bytes = std::vector<uint8_t>;

// A sector with group, code and fields, marker and CRC set by the host's own
// framing code (so the device's check is tested against it, not itself).
struct Field {
    size_t offset;
    Bytes bytes;
};
Sector sector(uint8_t group, uint8_t code, const std::vector<Field>& fields = {});
Bytes le16(uint32_t v);
Bytes le32(uint32_t v);

// 0x0E bus command with the 16-bit address at 4, length at 8, payload at 12.
Sector bus_sector(uint8_t code, uint16_t address, const Bytes& payload);
Bytes batch(const std::vector<Sector>& sectors);

struct BusCycle {
    enum Kind { CpuWrite, PpuWrite, ProgramPrg, ProgramChr, Configure } kind;
    uint16_t address;
    uint8_t value;
    bool flash_we;
    bool operator==(const BusCycle& o) const
    {
        return kind == o.kind && address == o.address && value == o.value && flash_we == o.flash_we;
    }
};
std::string describe(const std::vector<BusCycle>& cycles);

// CPU reads return the address's low byte XOR 0xC3, PPU reads its low byte
// XOR 0x3C, so a byte read on the wrong bus shows.
uint8_t recorded_cpu_value(uint16_t address);
uint8_t recorded_ppu_value(uint16_t address);

class RecordingBoard : public sim::Board, public sim::FlashBoard {
public:
    explicit RecordingBoard(bool rewritable = false) : rewritable_(rewritable) {}

    void power_on() override {}
    uint8_t cpu_read(uint16_t address) override { return recorded_cpu_value(address); }
    void cpu_write(uint16_t address, uint8_t value, bool flash_we) override
    {
        cycles.push_back({BusCycle::CpuWrite, address, value, flash_we});
    }
    uint8_t ppu_read(uint16_t address) override { return recorded_ppu_value(address); }
    void ppu_write(uint16_t address, uint8_t value) override
    {
        cycles.push_back({BusCycle::PpuWrite, address, value, false});
    }
    std::vector<uint8_t>& save_ram() override { return ram_; }
    sim::FlashBoard* flash() override { return rewritable_ ? this : nullptr; }

    void configure_flash(uint16_t prg_first, uint16_t prg_second, uint16_t chr_first,
                         uint16_t chr_second) override
    {
        for (uint16_t a : {prg_first, prg_second, chr_first, chr_second})
            cycles.push_back({BusCycle::Configure, a, 0, false});
    }
    void program_prg(uint16_t address, uint8_t value) override
    {
        cycles.push_back({BusCycle::ProgramPrg, address, value, true});
    }
    void program_chr(uint16_t address, uint8_t value) override
    {
        cycles.push_back({BusCycle::ProgramChr, address, value, false});
    }
    // The board records cycles, it keeps no chip contents.
    const std::vector<uint8_t>& prg_flash_cells() const override { return ram_; }
    const std::vector<uint8_t>& chr_flash_cells() const override { return ram_; }

    std::vector<BusCycle> cycles;

private:
    bool rewritable_;
    std::vector<uint8_t> ram_;
};

// Fixed session keys: 0x10, 0x11, ... so tests know what read_key hands out.
void counting_key_source(uint8_t* out, size_t length);

}  // namespace simtest
