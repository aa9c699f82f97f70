// BMC-64in1NoRepeat multicarts (NES 2.0 mapper 314): 32-, 64- and 76-in-1
// Y2K and the like, with CHR ROM or 8 KiB of CHR RAM. Written from the
// public wiki page on NES 2.0 Mapper 314.
//
// Registers at $5000-$5002, below the ROM: no bus conflicts. $5000 bit 7
// set is the NROM mode, bits 1-2 CHR bank bits 0-1; $5001 bit 7 set is
// NROM-256, bits 0-5 the 32 KiB bank; $5002 bits 0-3 CHR bank bits 2-5. Up
// to 2 MiB PRG and 512 KiB CHR; no RAM.
//
// Mapper numbers past 255 need an NES 2.0 header, which the dump writes.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x200000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    ram = []
};

const BOARD = "BMC-64in1NoRepeat multicart (mapper 314)";
const MISC = 0x5000;
const PRG_BANK = 0x5001;
const CHR_HIGH = 0x5002;
const NROM = 0x80;
const NROM_256 = 0x80;

include("lib/sizes.nut");

// The NROM mode once, then one write per 32 KiB bank.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x200000));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        if (bank == 0)
            cpu_write(d, MISC, NROM, PRG_BANK, NROM_256);
        else
            cpu_write(d, PRG_BANK, NROM_256 | bank);
        cpu_read(d, 0x8000, 0x8000);
    }
}

// $5000 reaches 8 KiB per write within the 32 KiB that $5002 picks.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x80000));
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        local low = NROM | (bank & 3) << 1;
        if (bank % 4 == 0)
            cpu_write(d, CHR_HIGH, bank >> 2, MISC, low);
        else
            cpu_write(d, MISC, low);
        ppu_read(d, 0x0000, 0x2000);
    }
}
