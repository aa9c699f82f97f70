// The cartridge bus as the board probe may use it: reads of any size, and
// single writes that are kept in a log and held to the probe's rules.
//
// - No CPU write below $8000 unless the user allowed it, and none in
//   $6000-$7FFF even then until the probe opens that area, having seen that
//   no save RAM answers there: a stray write in a save RAM can cost a save.
// - No value of a flash chip's unlock pairs ($AA, $55) is ever written, so
//   no sequence of them can reach a rewritable board's chip; and only the
//   plain write commands are used, never the flash write or program ones.
#pragma once

#include <cstdint>
#include <vector>

struct ProbeWrite {
    bool ppu = false;
    uint16_t address = 0;
    uint8_t value = 0;
};

class ProbeBus {
public:
    explicit ProbeBus(bool allowLowWrites) : allowLowWrites_(allowLowWrites) {}

    // False when the device delivered less than asked for.
    bool readCpu(uint16_t address, uint8_t* out, uint32_t length);
    bool readPpu(uint16_t address, uint8_t* out, uint32_t length);

    // False when the rules above refuse the write (nothing is sent) or the
    // device did not take it.
    bool writeCpu(uint16_t address, uint8_t value);
    bool writePpu(uint16_t address, uint8_t value);

    // With writes below $8000 allowed: $6000-$7FFF may be written too.
    void openSaveArea() { saveAreaOpen_ = allowLowWrites_; }

    bool failed() const { return failed_; }
    bool allowLowWrites() const { return allowLowWrites_; }
    const std::vector<ProbeWrite>& writes() const { return writes_; }

    static bool valueAllowed(uint8_t value) { return value != 0xAA && value != 0x55; }

private:
    bool allowLowWrites_;
    bool saveAreaOpen_ = false;
    bool failed_ = false;
    std::vector<ProbeWrite> writes_;
};
