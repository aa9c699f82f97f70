// Shui Guan Pipe's board (iNES mapper 183): a VRC4e clone, the register
// number on CPU A2 (bit 0) and A3 (bit 1), with an 8 KiB PRG ROM window at
// $6000 chosen by the address of a write there. Written from the public wiki
// pages on iNES Mapper 183 and VRC2 and VRC4.
//
// The dump reads PRG through the VRC4's own two windows and its fixed last
// 16 KiB, and CHR through its 1 KiB registers (lib/vrc2_vrc4_banks.nut), as
// on mapper 23's VRC4e; the $6000 window shows banks already read. The
// board has no PRG RAM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
    chr = [0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    ram = []
};

const BOARD = "VRC4e with a PRG window at $6000 (mapper 183)";
const LINE_0 = 0x04;  // register number bit 0: A2
const LINE_1 = 0x08;  // bit 1: A3
const MAX_CHR = 0x80000;
const CHR_STEP = 1;  // register value per 1 KiB bank

include("lib/vrc2_vrc4_banks.nut");
