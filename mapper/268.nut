// The AA6023 ASIC (NES 2.0 mapper 268): "COOLBOY" multicarts and Chinese
// RPGs, with its six outer bank registers at $6000-$6005 (submapper 0), and
// the "MINDKIDS" boards with them at $5000-$5005 (submapper 1). The dump
// writes an NES 2.0 header, which is the only one that can name the mapper.
//
// Written from the public wiki page on NES 2.0 Mapper 268 and MMC3.
//
// The dump leaves the MMC3 aside: in GNROM mode (register 3 bit 4) the outer
// registers alone pick a 32 KiB PRG bank and an 8 KiB CHR bank.
//   PRG A15-A16  register 3 bits 2-3
//   PRG A17-A19  register 0 bits 0-2, taken from there with register 0 bit 6
//                and register 1 bit 7 set and register 1 bits 5-6 clear
//   PRG A20      register 1 bit 4; A21, A22 bits 2, 3; bit 1 makes the banks
//                32 KiB
//   PRG A23-A24  register 0 bits 4-5
//   CHR A13-A16  register 2 bits 0-3, with its mask (bits 4-6) fully open
//   CHR A17      register 0 bit 3, taken from there with register 0 bit 7
//   CHR A18-A19  register 0 bits 4-5 on boards with CHR ROM
// Register 4 = 0 keeps CHR ROM only, register 5 = 0 the normal (not
// mega-UNROM) mode. A write only goes where its value changed. The registers
// sit below $8000: no bus conflicts.
//
// The script does not know which wiring it faces, so every value goes to
// both places: each wiring ignores the other's ($5000-$5FFF is nothing to
// the $6000 wiring while register 3 bit 5 is clear). In the $6000 wiring a
// register write reaches the save RAM as well, so the RAM is switched off
// ($A001 = 0) before anything else. For the same reason the script has no
// RAM job: writing a save would load its first bytes into the registers.
// The later revisions (submappers 2 and up, registers at $7000 or laid out
// differently) are not covered.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x200000, 0x400000, 0x800000,
           0x1000000, 0x2000000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000],
    ram = []
};

SIZE_NAME <- "AA6023 (mapper 268)";
const PRG_LARGEST = 0x2000000;
wirings <- [0x6000, 0x5000];  // where the registers are, by wiring
REGISTERS_REACH_RAM <- true;

include("lib/aa6023.nut");
