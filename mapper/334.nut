// The "5/20-in-1 1993 Copyright" multicart (NES 2.0 mapper 334). Written
// from the public wiki page on NES 2.0 Mapper 334, and MMC3.
//
// An MMC3 clone for CHR and mirroring; the 32 KiB PRG bank is $6000 bits
// 1-2, a register behind the MMC3's RAM interface ($A001 = $80 first). CHR
// through the MMC3's R0/R1, 4 KiB per batch. Up to 128 KiB of PRG and
// 256 KiB of CHR; no RAM, no bus conflicts.
//
// Mapper numbers past 255 need an NES 2.0 header, which the dump writes.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000],
    chr = [0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
    ram = []
};

const BOARD = "5/20-in-1 MMC3 multicart (mapper 334)";
const WRAM = 0xA001;
const WRAM_ON = 0x80;
const PRG_BANK = 0x6000;
const SELECT = 0x8000;
const DATA = 0x8001;

include("lib/sizes.nut");
include("lib/mmc3_chr.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x20000));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        if (bank == 0)
            cpu_write(d, WRAM, WRAM_ON, PRG_BANK, 0);
        else
            cpu_write(d, PRG_BANK, bank << 1);
        cpu_read(d, 0x8000, 0x8000);
    }
}
