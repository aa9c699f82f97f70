// The discrete-logic boards (UxROM, CNROM, AxROM, Color Dreams, GxROM): one
// 8-bit latch written anywhere in $8000-$FFFF. The ROM drives the data bus
// during that write too, so the latch gets the written value ANDed with the
// PRG byte at the address (a bus conflict); software avoids it by writing
// where the ROM holds the same value or 0xFF. AxROM's AOROM variant has no
// conflicts, but a script that avoids them works on every variant, so all of
// these boards model them. The latch powers on as 0.
#pragma once

#include "cart_board.h"

namespace sim {

class DiscreteLatchBoard : public CartBoard {
protected:
    explicit DiscreteLatchBoard(const CartImage& image) : CartBoard(image, 0) {}

    void reset_registers() override { latch_ = 0; }
    void write_register(uint16_t, uint8_t value) override { latch_ = value; }
    bool has_bus_conflicts() const override { return true; }
    uint8_t latch() const { return latch_; }

private:
    uint8_t latch_ = 0;
};

}  // namespace sim
