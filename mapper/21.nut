// VRC4 boards of iNES mapper 21: VRC4a (register numbers on A1, A2) and
// VRC4c (on A6, A7), 8 KiB PRG RAM, battery-backed on some. Written from the
// public wiki pages on the VRC2 and VRC4 and on iNES Mappers 021-025.
//
// One write reaches both wirings: the register number's bit 0 is put on A1
// and A6 together, bit 1 on A2 and A7, so $x042 is register 1 on either
// board. Neither wiring looks at the other's lines, so the extra line set
// in an address changes nothing.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    ram = [0x2000]
};

// Besides those two lines the chips decode A15-A12 only. Registers, by
// register number 0-3 (the two lines) within each 4 KiB page:
//   $8000   8 KiB PRG bank at $8000 (at $C000 in VRC4 swap mode)
//   $9000   numbers 0-1 mirroring; numbers 2-3 on VRC4: bit 0 PRG RAM
//           enable, bit 1 swap mode. The VRC2 takes every $9000 write as
//           mirroring.
//   $A000   8 KiB PRG bank at $A000
//   $B000-$E000  1 KiB CHR banks, two per page: number 0 the low 4 bits of
//           the first bank, 1 its high bits, 2 and 3 the second bank's
//   $F000   VRC4 IRQ counter (left alone)
// Outside swap mode $C000 holds the second-last PRG bank and $E000 the last.
// No bus conflicts.

const BOARD = "VRC4 (mapper 21)";
const LINE_0 = 0x42;  // register number bit 0: A1 (VRC4a), A6 (VRC4c)
const LINE_1 = 0x84;  // bit 1: A2 (VRC4a), A7 (VRC4c)
// CHR bank numbers have 9 bits: 512 KiB.
const MAX_CHR = 0x80000;
const CHR_STEP = 1;  // register value per 1 KiB bank

include("lib/vrc2_vrc4.nut");
