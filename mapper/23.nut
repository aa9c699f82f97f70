// VRC2 and VRC4 boards of iNES mapper 23: VRC2b and VRC4f (register
// numbers on A0, A1) and VRC4e (on A2, A3). VRC2b boards have no PRG RAM,
// only a one-bit latch at $6000 that a dump leaves alone; VRC4 boards have
// 8 KiB PRG RAM, battery-backed on some. Written from the public wiki pages
// on the VRC2 and VRC4 and on iNES Mappers 021-025.
//
// One write reaches every wiring: the register number's bit 0 is put on A0
// and A2 together, bit 1 on A1 and A3, so $x005 is register 1 on each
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

const BOARD = "VRC2/VRC4 (mapper 23)";
const LINE_0 = 0x05;  // register number bit 0: A0 (VRC2b, VRC4f), A2 (VRC4e)
const LINE_1 = 0x0A;  // bit 1: A1 (VRC2b, VRC4f), A3 (VRC4e)
// CHR bank numbers have 9 bits on the VRC4 (512 KiB), 8 on the VRC2.
const MAX_CHR = 0x80000;
const CHR_STEP = 1;  // register value per 1 KiB bank

include("lib/vrc2_vrc4.nut");
