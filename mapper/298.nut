// UNL-TF1201 (NES 2.0 mapper 298): the unlicensed Lethal Weapon, a port of
// Lethal Enforcers. Written from the public wiki pages on NES 2.0 Mapper
// 298 and the VRC2 and VRC4.
//
// A VRC4 clone wired as the VRC4b: CPU A1 to the chip's A0, A0 to its A1.
// It differs from the VRC4 only in its IRQ acknowledge, which a dump does
// not touch, so the VRC4 banking of lib/vrc2_vrc4_banks.nut dumps it: 8 KiB
// PRG registers at $8000 and $A000 below the fixed last 16 KiB, 1 KiB CHR
// registers in nibbles. No save RAM is known on the board; no bus
// conflicts.
//
// Mapper numbers past 255 need an NES 2.0 header, which the dump writes.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
    chr = [0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    ram = []
};

const BOARD = "TF1201 VRC4 clone (mapper 298)";
const LINE_0 = 0x02;  // register number bit 0: CPU A1
const LINE_1 = 0x01;  // bit 1: CPU A0
const MAX_CHR = 0x80000;
const CHR_STEP = 1;  // register value per 1 KiB bank

include("lib/vrc2_vrc4_banks.nut");
