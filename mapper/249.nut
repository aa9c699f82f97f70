// Waixing boards with the T9552 bank scrambler (iNES mapper 249: Duo Bao
// Xiao Yinghao, Fengshenbang, Shuihu Zhuan). Written from the public wiki
// pages on T9552 and MMC3.
//
// An MMC3 whose PRG A14-A17 and CHR A12-A17 go through a chip that
// reorders them by the pattern written to $5000-$5FFF. A mapper 249 image
// holds its banks in the order of pattern 0, so the dump writes 0 there
// once and reads the MMC3 as usual: mode 0, R6/R7 at $8000/$A000 with the
// last 16 KiB fixed, R0/R1 for CHR. 8 KiB of battery RAM behind $A001.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x20000, 0x40000],
    chr = [0x20000, 0x40000],
    ram = [0x2000]
};

const BOARD = "Mapper 249 (Waixing T9552)";
const PATTERN = 0x5000;
const SELECT = 0x8000;
const DATA = 0x8001;
const RAM_CONTROL = 0xA001;
const RAM_ON = 0x80;
const RAM_OFF = 0x40;

include("lib/sizes.nut");
include("lib/switched_ram.nut");

// Two 8 KiB banks per batch through R6/R7; the pattern with the first, and
// the fixed last 16 KiB read with the last pair.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, SIZES.prg);
    local banks = prg_size / 0x2000;
    for (local bank = 0; bank < banks - 2; bank += 2) {
        local writes = [this, d];
        if (bank == 0)
            writes.extend([PATTERN, 0]);
        writes.extend([SELECT, 6, DATA, bank, SELECT, 7, DATA, bank + 1]);
        cpu_write.acall(writes);
        cpu_read(d, 0x8000, bank + 4 >= banks ? 0x8000 : 0x4000);
    }
}

// 4 KiB per batch through R0/R1. The pattern is written again in case the
// job dumps CHR alone; it costs the first batch nothing.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, SIZES.chr);
    for (local kib = 0; kib < chr_size / 0x400; kib += 4) {
        local writes = [this, d];
        if (kib == 0)
            writes.extend([PATTERN, 0]);
        writes.extend([SELECT, 0, DATA, kib, SELECT, 1, DATA, kib + 2]);
        cpu_write.acall(writes);
        ppu_read(d, 0x0000, 0x1000);
    }
}

