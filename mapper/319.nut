// HP-898F and KD-7/9-E multicarts (NES 2.0 mapper 319): Prima Soft
// 9999999-in-1, 4-in-1 (0207) and others. Written from the public wiki page
// on NES 2.0 Mapper 319.
//
// Two registers in $6000-$7FFF, told apart by A2. $6004: bits 3-4 PRG A15-
// A16, bit 6 the PRG mode (1: 32 KiB at $8000; 0: the 16 KiB bank with A14
// from bit 5, at $8000 and again at $C000), bit 7 mirroring. $6000: bits 4-7
// the 8 KiB CHR bank. Up to 128 KiB PRG and 128 KiB CHR; no RAM. Below $8000
// the PRG ROM stays off the bus: no bus conflicts.
//
// Mapper numbers past 255 need an NES 2.0 header, which the dump writes.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x4000, 0x8000, 0x10000, 0x20000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000],
    ram = []
};

const BOARD = "HP-898F multicart (mapper 319)";
const PRG_REGISTER = 0x6004;
const CHR_REGISTER = 0x6000;
const NROM_256 = 0x40;

include("lib/sizes.nut");

// One write per 32 KiB bank; a 16 KiB board shows its only bank twice.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x4000, 0x20000));
    if (prg_size == 0x4000) {
        cpu_write(d, PRG_REGISTER, 0);
        cpu_read(d, 0x8000, prg_size);
        return;
    }
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        cpu_write(d, PRG_REGISTER, NROM_256 | bank << 3);
        cpu_read(d, 0x8000, 0x8000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x20000));
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        cpu_write(d, CHR_REGISTER, bank << 4);
        ppu_read(d, 0x0000, 0x2000);
    }
}
