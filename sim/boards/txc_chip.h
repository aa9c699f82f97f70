#pragma once

#include <cstdint>

namespace sim {

// TXC's 05-00002-010 chip as latch, adder and inverter, whichever data lines
// a board wires to it: registers P and R as wide as `mask`, and one-bit
// Invert and Increment, at four ports that A1-A0 pick.
//   port 2  P takes the value
//   port 1  Invert takes bit 0
//   port 3  Increment takes bit 0
//   port 0  Increment set: R = R + 1; else R = P, or ~P with Invert set
// The board decodes the ports and puts R on its PRG and CHR lines when it
// sees fit. Everything powers on as 0.
struct TxcChip {
    uint8_t mask;
    uint8_t p = 0;
    uint8_t r = 0;
    uint8_t invert = 0;
    uint8_t increment = 0;

    void reset() { p = r = invert = increment = 0; }

    // `bits`: the value as the chip's data pins see it.
    void write(unsigned port, uint8_t bits)
    {
        switch (port & 0x03) {
        case 0:
            r = increment ? (r + 1) & mask : (invert ? ~p & mask : p);
            break;
        case 1:
            invert = bits & 1;
            break;
        case 2:
            p = bits & mask;
            break;
        default:
            increment = bits & 1;
            break;
        }
    }
};

}  // namespace sim
