// Sachen 8259B boards (iNES mapper 138).
// Written from the public wiki pages on the Sachen 8259 boards and the
// Sachen SA8259A pinout.
//
// The chip is the same on the 8259A, B and C boards; they differ in where
// its CHR outputs land on the CHR ROM: A11-A16 on the 8259B
// (A12-A17 on the A, A13-A18 on the C).
// The PPU drives the address lines below, so a bank number counts
// 2 KiB units and the board holds 128 KiB of CHR at most.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000],
    ram = []
};

const BOARD = "Sachen 8259B";
const CHR_UNIT = 0x0800;  // bytes of CHR ROM per bank number
const CHR_LARGEST = 0x20000;

include("lib/sachen_8259.nut");
