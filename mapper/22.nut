// VRC2a boards of iNES mapper 22 (register numbers on A1, A0): no PRG RAM,
// only a one-bit latch at $6000 that a dump leaves alone. Written from the
// public wiki pages on the VRC2 and VRC4 and on iNES Mapper 022.
//
// The board leaves the chip's CHR A10 output unconnected, so the chip's
// bank number is twice the 1 KiB bank the ROM shows: the script writes
// twice the bank it wants, and 8 bits of register reach 128 KiB.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000],
    ram = []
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

const BOARD = "VRC2a (mapper 22)";
const LINE_0 = 0x02;  // register number bit 0: A1
const LINE_1 = 0x01;  // bit 1: A0
const MAX_CHR = 0x20000;
const CHR_STEP = 2;  // register value per 1 KiB bank

VRC2_ONLY <- true;

include("lib/vrc2_vrc4_banks.nut");
