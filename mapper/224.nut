// Jncota KT-008 (iNES mapper 224): the AA6023 ASIC, an MMC3 clone with six
// outer bank registers at $5000-$5005, as on the "MINDKIDS" multicarts.
//
// Written from the public wiki pages on iNES Mapper 224, NES 2.0 Mapper 268
// (whose submapper 1 is this wiring) and MMC3.
//
// The dump leaves the MMC3 aside: in GNROM mode ($5003 bit 4) the outer
// registers alone pick a 32 KiB PRG bank and an 8 KiB CHR bank.
//   PRG A15-A16  $5003 bits 2-3
//   PRG A17-A19  $5000 bits 0-2, taken from there with $5000 bit 6 and
//                $5001 bit 7 set and $5001 bits 5-6 clear
//   PRG A20      $5001 bit 4; A21, A22 bits 2, 3; bit 1 makes the banks
//                32 KiB
//   PRG A23-A24  $5000 bits 4-5
//   CHR A13-A16  $5002 bits 0-3, with its mask (bits 4-6) fully open
//   CHR A17      $5000 bit 3, taken from there with $5000 bit 7 set
//   CHR A18-A19  $5000 bits 4-5 on boards with CHR ROM
// $5004 = 0 keeps CHR ROM only, $5005 = 0 the normal (not mega-UNROM) mode.
// A write only goes where its value changed. The registers sit below $8000:
// no bus conflicts.
//
// Save RAM: 8 KiB at $6000, enabled as on the MMC3 ($A001 bit 7).

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x200000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000],
    ram = [0x2000]
};

SIZE_NAME <- "AA6023 (mapper 224)";
const PRG_LARGEST = 0x200000;
wirings <- [0x5000];
REGISTERS_REACH_RAM <- false;

include("lib/aa6023.nut");
include("lib/aa6023_ram.nut");
