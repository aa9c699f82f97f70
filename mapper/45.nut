// GA23C multicarts (iNES mapper 45): HIK "Super 8-in-1" and similar MMC3
// multicarts with four outer bank registers.
//
// Written from the public wiki page on iNES Mapper 045 and MMC3.
//
// The four outer registers sit behind one address: each write to $6000 goes
// to the next one (#0 CHR-OR, #1 PRG-OR, #2 CHR mask and high OR bits, #3
// inverted PRG mask and lock), and a write to $6001 starts the turn again at
// #0 and releases the lock. So every switch begins with $6001 and then
// writes all four, whatever the cartridge was left doing.
//
// PRG: with the PRG mask at two bits, MMC3 mode 0 shows R6 = 0, R7 = 1 and
// its fixed banks ($3E, $3F) as the four 8 KiB banks of a 32 KiB block whose
// number PRG-OR gives: 32 KiB per switch. PRG-OR bits 0-7 are #1 (PRG
// A13-A20, 2 MiB), bits 8-9 #2 bits 6-7 (A21-A22, 8 MiB).
// CHR: with the CHR mask at three bits (#2 = $A), R0-R5 set once to an 8 KiB
// window make CHR-OR choose an 8 KiB block; CHR-OR bits 8-11 are #2 bits
// 4-7 (CHR A18-A21), up to 4 MiB. These boards have no save RAM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x200000, 0x400000, 0x800000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x200000, 0x400000],
    ram = []
};

const OUTER = 0x6000;
const OUTER_RESET = 0x6001;
const SELECT = 0x8000;
const DATA = 0x8001;

const PRG_32K = 0x3C;   // #3: PRG mask $03 (inverted), unlocked
const CHR_8K = 0x0A;    // #2 bits 0-3: three CHR bits from the MMC3
const CHR_ALL = 0x0F;   // #2 bits 0-3: all eight, while the PRG is read

SIZE_NAME <- "GA23C";

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x800000));
    // R6 = 0, R7 = 1 with the first switch: nothing writes them again, and
    // every later switch is the outer registers alone.
    for (local bank = 0; bank < prg_size / 0x2000; bank += 4) {
        local writes = [this, d, OUTER_RESET, 0, OUTER, 0, OUTER, bank & 0xFF, OUTER, CHR_ALL | (bank >> 8) << 6,
                        OUTER, PRG_32K];
        if (bank == 0)
            writes.extend([SELECT, 6, DATA, 0, SELECT, 7, DATA, 1]);
        cpu_write.acall(writes);
        cpu_read(d, 0x8000, 0x8000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x400000));
    // R0-R5 as one 8 KiB window, CHR inversion off; the mask keeps their
    // low three bits. The 1 KiB block number's bits 8-11 are #2 bits 4-7.
    cpu_write(d, SELECT, 0, DATA, 0, SELECT, 1, DATA, 2, SELECT, 2, DATA, 4);
    cpu_write(d, SELECT, 3, DATA, 5, SELECT, 4, DATA, 6, SELECT, 5, DATA, 7);
    for (local kib = 0; kib < chr_size / 0x400; kib += 8) {
        cpu_write(d, OUTER_RESET, 0, OUTER, kib & 0xFF, OUTER, 0, OUTER, CHR_8K | ((kib >> 8) << 4),
                  OUTER, PRG_32K);
        ppu_read(d, 0x0000, 0x2000);
    }
}
