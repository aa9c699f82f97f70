// VRC2 and VRC4 boards of iNES mapper 25: VRC2c and VRC4b (register
// numbers on A1, A0) and VRC4d (on A3, A2), with 8 KiB PRG RAM, battery-
// backed on some (on VRC2c it has no enable and always answers). Written
// from the public wiki pages on the VRC2 and VRC4 and on iNES Mappers
// 021-025.
//
// One write reaches every wiring: the register number's bit 0 is put on A1
// and A3 together, bit 1 on A0 and A2, so $x00A is register 1 on each
// board. No wiring looks at the other's lines, so the extra line set in an
// address changes nothing.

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

const BOARD = "VRC2/VRC4 (mapper 25)";
const LINE_0 = 0x0A;  // register number bit 0: A1 (VRC2c, VRC4b), A3 (VRC4d)
const LINE_1 = 0x05;  // bit 1: A0 (VRC2c, VRC4b), A2 (VRC4d)
// CHR bank numbers have 9 bits on the VRC4 (512 KiB), 8 on the VRC2.
const MAX_CHR = 0x80000;
const CHR_STEP = 1;  // register value per 1 KiB bank

include("lib/vrc2_vrc4.nut");
