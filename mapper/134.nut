// The T4A54A / WX-KB4K / BS-5652 multicarts (iNES mapper 134): Family Kid &
// Aladdin 4, Super Cool Boy 4-in-1, Super 4-in-1 1998, 1998 High 4-in-1.
// Written from the public wiki pages on iNES Mapper 134 and the MMC3.
//
// An MMC3 clone in outer registers at $6000-$6003 (mask $E003). The dump
// uses the cheapest modes the board has:
// - PRG in NROM mode ($6001 bit 7): the MMC3 sees CPU A13-A14 low, so R6
//   (select 6 at $8000 once, then one $8001 write) is a 32 KiB bank at
//   $8000-$FFFF (R6 bits 2-4 within 256 KiB; $6001 bit 3 clear for
//   NROM-256). PRG A18 is $6001 bit 1, A19 $6000 bit 4.
// - CHR in CNROM mode ($6000 bit 3): one $6002 write per 8 KiB bank
//   (5 bits within 256 KiB); CHR A18 is $6001 bit 5, A19 $6000 bit 5.
// The outer sizes stay 256 KiB ($6001 bits 2 and 6 clear), and $6000's lock
// (bit 7) and solder-pad read (bit 6) are never set. 1 MiB of PRG and of
// CHR at most; no save RAM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000],
    chr = [0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000],
    ram = []
};

const BOARD = "T4A54A";
const MODE = 0x6000;
const OUTER = 0x6001;
const CNROM = 0x6002;
const NROM = 0x80;
const CNROM_CHR = 0x08;

include("lib/sizes.nut");

// $6000 changes per 512 KiB, $6001 per 256 KiB: each is written when its
// bits change.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x100000));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        local r6 = (bank & 7) << 2;
        local outer = NROM | ((bank >> 3) & 1) << 1;
        local mode = ((bank >> 4) & 1) << 4;
        if (bank == 0)
            cpu_write(d, MODE, mode, OUTER, outer, 0x8000, 6, 0x8001, r6);
        else if ((bank & 15) == 0)
            cpu_write(d, MODE, mode, OUTER, outer, 0x8001, r6);
        else if ((bank & 7) == 0)
            cpu_write(d, OUTER, outer, 0x8001, r6);
        else
            cpu_write(d, 0x8001, r6);
        cpu_read(d, 0x8000, 0x8000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x100000));
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        local outer = ((bank >> 5) & 1) << 5;
        local mode = CNROM_CHR | ((bank >> 6) & 1) << 5;
        if (bank == 0 || (bank & 63) == 0)
            cpu_write(d, MODE, mode, OUTER, outer, CNROM, bank & 0x1F);
        else if ((bank & 31) == 0)
            cpu_write(d, OUTER, outer, CNROM, bank & 0x1F);
        else
            cpu_write(d, CNROM, bank & 0x1F);
        ppu_read(d, 0x0000, 0x2000);
    }
}
