#pragma once

#include "cart_board.h"
#include "txc_chip.h"

namespace sim {

// The wiring of TXC's 05-00002-010 chip that mappers 132 and 173 share; the
// two boards differ only in where Output and Invert reach the ROMs.
//   $4100 write (mask $E103)  Increment set: R = R + 1; else R = P, or ~P
//                             with Invert set
//   $4101 write  bit 0: Invert
//   $4102 write  bits 0-2: P, bit 3: S
//   $4103 write  bit 0: Increment
//   $4100 read (mask $E100)   bits 0-2 R, bit 3 S XOR Invert, the rest open bus
//   $8000-$FFFF write (mask $8000)  Output = R (the value written is not
//                looked at)
// Everything powers on as 0.
class TxcSBoard : public CartBoard {
public:
    explicit TxcSBoard(const CartImage& image) : CartBoard(image, 0) {}

protected:
    void reset_registers() override
    {
        chip_.reset();
        s_ = out_ = 0;
    }

    void write_low_register(uint16_t addr, uint8_t value) override
    {
        if ((addr & 0xE100) != 0x4100)
            return;
        chip_.write(addr, value);
        if ((addr & 0x03) == 2)
            s_ = (value >> 3) & 1;
    }

    std::optional<uint8_t> read_low(uint16_t addr) override
    {
        if ((addr & 0xE100) != 0x4100)
            return std::nullopt;
        return static_cast<uint8_t>((open_bus(addr) & 0xF0) | (s_ ^ chip_.invert) << 3 | chip_.r);
    }

    void write_register(uint16_t, uint8_t) override { out_ = chip_.r; }

    bool inverted() const { return chip_.invert != 0; }
    uint8_t output() const { return out_; }

private:
    TxcChip chip_{0x07};
    uint8_t s_ = 0;
    uint8_t out_ = 0;
};

}  // namespace sim
