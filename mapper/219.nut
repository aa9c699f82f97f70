// Kasheng's A9461 board (iNES mapper 219: Toy Story, Super 1997 4-in-1).
// Written from the public wiki pages on iNES Mapper 219 and MMC3.
//
// An MMC3 clone with an extended mode, which $8002 bit 5 turns on, and a
// 128 KiB outer bank (bit 0 of $5002, bit 5 of $5003) above its PRG and
// CHR banks, which the clone masks to 128 KiB in MMC3 mode. The dump puts
// it in MMC3 mode (mode 0, no inversion) with the first batch and then
// reads each 128 KiB outer bank as an MMC3 of that size: R6/R7 at
// $8000/$A000 below the two fixed banks, R0/R1 for CHR. No save RAM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x20000, 0x40000, 0x80000],
    chr = [0x20000, 0x40000, 0x80000],
    ram = []
};

const BOARD = "Mapper 219 (Kasheng A9461)";
const MODE = 0x8002;
const SELECT = 0x8000;
const DATA = 0x8001;
const OUTER = 0x20000;

include("lib/sizes.nut");

// The outer bank's two bits, with the MMC3 mode on the first.
function outer_writes(outer, first)
{
    local writes = [0x5002, outer & 1, 0x5003, (outer & 2) << 4];
    if (first)
        writes.extend([MODE, 0]);
    return writes;
}

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, SIZES.prg);
    for (local outer = 0; outer < prg_size / OUTER; outer++) {
        for (local bank = 0; bank < 14; bank += 2) {
            local writes = [this, d];
            if (bank == 0)
                writes.extend(outer_writes(outer, outer == 0));
            writes.extend([SELECT, 6, DATA, bank, SELECT, 7, DATA, bank + 1]);
            cpu_write.acall(writes);
            cpu_read(d, 0x8000, bank == 12 ? 0x8000 : 0x4000);
        }
    }
}

// 4 KiB per batch through R0/R1; the outer bank (and the mode, for a job
// that dumps CHR alone) with the first of each 128 KiB.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, SIZES.chr);
    for (local kib = 0; kib < chr_size / 0x400; kib += 4) {
        local writes = [this, d];
        if (kib % 128 == 0)
            writes.extend(outer_writes(kib / 128, kib == 0));
        writes.extend([SELECT, 0, DATA, kib % 128, SELECT, 1, DATA, kib % 128 + 2]);
        cpu_write.acall(writes);
        ppu_read(d, 0x0000, 0x1000);
    }
}
