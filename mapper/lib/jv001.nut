// The JV001 latch, adder and inverter (mappers 136, 147 and 172). A bank
// switch loads Input ($4102) with the bank's pins, copies Input into
// Register ($4100, with Mode and Invert clear), and a write anywhere in
// $8000-$FFFF puts Register on the banking pins. The chip ignores the value
// written to $8000, so a bus conflict there changes nothing. Mode ($4103)
// and Invert ($4101) are cleared in the first switch of a job and stay so:
// 0 clears them in whatever order a board wires the chip's data pins.
//
// The 72-pin Sachen 3018 board has a plain latch at $4102 in place of the
// chip, taking the same byte; the other writes miss it.

jv001_cleared <- false;

// `input`: the byte for $4102 as the CPU writes it, the board's wiring of
// the chip's pins already applied.
function jv001_switch(d, input)
{
    if (jv001_cleared) {
        cpu_write(d, 0x4102, input, 0x4100, 0, 0x8000, 0);
        return;
    }
    cpu_write(d, 0x4101, 0, 0x4103, 0, 0x4102, input, 0x4100, 0, 0x8000, 0);
    jv001_cleared = true;
}
