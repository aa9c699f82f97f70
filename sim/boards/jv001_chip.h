#pragma once

#include <cstdint>

namespace sim {

// The JV001 (sold marked GS63030-A as well): latch, adder and inverter with
// six-bit Input, Register and Output and one-bit Mode and Invert, at four
// ports that A1-A0 pick:
//   port 0  Mode set: Register bits 0-3 count up by one, bits 4-5 stay;
//           else Register = Input, bits 0-3 inverted with Invert set
//   port 1  Invert takes bit 0
//   port 2  Input takes bits 0-5
//   port 3  Mode takes bit 0
//   read    Register, bits 4-5 inverted with Invert set
// A write to $8000-$FFFF copies Register to Output (`take_output`), whose
// pins the board wires to PRG and CHR address lines. Boards wire the chip's
// six data pins to the CPU's in their own order: `bits` is what the pins
// see. The power-on state is not documented; everything starts at 0 here.
struct Jv001Chip {
    uint8_t input = 0;
    uint8_t reg = 0;
    uint8_t output = 0;
    uint8_t mode = 0;
    uint8_t invert = 0;

    void reset() { input = reg = output = mode = invert = 0; }

    void write(unsigned port, uint8_t bits)
    {
        switch (port & 0x03) {
        case 0:
            if (mode)
                reg = static_cast<uint8_t>((reg & 0x30) | ((reg + 1) & 0x0F));
            else
                reg = static_cast<uint8_t>(invert ? input ^ 0x0F : input);
            break;
        case 1:
            invert = bits & 1;
            break;
        case 2:
            input = bits & 0x3F;
            break;
        default:
            mode = bits & 1;
            break;
        }
    }

    uint8_t read() const { return static_cast<uint8_t>(invert ? reg ^ 0x30 : reg); }
    void take_output() { output = reg; }
};

}  // namespace sim
