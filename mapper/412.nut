// "MMC3 plus NROM" multicarts (NES 2.0 mapper 412): Henggedianzi's Super
// Game 4-in-1s, the Intellivision 10-in-1 Plug 'n Play 2nd Edition.
// Written from the public wiki page on NES 2.0 Mapper 412, and MMC3.
//
// An MMC3 clone with outer registers at $6000-$6002 that take writes only
// while the MMC3's $A001 is $80. Their NROM mode ($6002 bit 1) reaches the
// whole board without the MMC3: $6002 bit 2 set is NROM-256, bits 4-7 the
// 32 KiB bank; $6000 bits 2-7 the 8 KiB CHR bank. One write per bank, up to
// 512 KiB of each. No RAM, no bus conflicts.
//
// Mapper numbers past 255 need an NES 2.0 header, which the dump writes.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    chr = [0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    ram = []
};

const BOARD = "MMC3 plus NROM multicart (mapper 412)";
const WRAM = 0xA001;
const WRAM_ON = 0x80;
const CHR_BANK = 0x6000;
const PRG_BANK = 0x6002;
const NROM_256 = 0x06;

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x80000));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        if (bank == 0)
            cpu_write(d, WRAM, WRAM_ON, PRG_BANK, NROM_256);
        else
            cpu_write(d, PRG_BANK, NROM_256 | bank << 4);
        cpu_read(d, 0x8000, 0x8000);
    }
}

// The NROM mode keeps PRG bank 0 while the CHR is read.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x80000));
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        if (bank == 0)
            cpu_write(d, WRAM, WRAM_ON, PRG_BANK, NROM_256, CHR_BANK, 0);
        else
            cpu_write(d, CHR_BANK, bank << 2);
        ppu_read(d, 0x0000, 0x2000);
    }
}
