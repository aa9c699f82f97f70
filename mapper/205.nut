// BMC-JC-016-2 multicarts (iNES mapper 205: 3-in-1, 15-in-1). Written from
// the public wiki pages on iNES Mapper 205 and MMC3.
//
// An MMC3 whose banks stay inside a block picked by bits 0-1 of $6000-$7FFF
// (no save RAM there). In MMC3 bank numbers, block 0 holds PRG $00-$1F
// (8 KiB) and CHR $000-$0FF (1 KiB), block 2 PRG $20-$2F and CHR
// $100-$17F, block 3 PRG $30-$3F and CHR $180-$1FF; block 1 is the upper
// half of block 0. Each block's last two PRG banks are the MMC3's fixed
// ones. The MMC3 keeps the ROM off the bus during writes.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x80000],
    chr = [0x80000],
    ram = []
};

const BOARD = "Mapper 205 multicart";
const BLOCK = 0x6000;
const SELECT = 0x8000;
const DATA = 0x8001;

include("lib/sizes.nut");

// Blocks 0, 2 and 3 with their first and last MMC3 bank numbers.
PRG_BLOCKS <- [[0, 0x00, 0x20], [2, 0x20, 0x30], [3, 0x30, 0x40]];
CHR_BLOCKS <- [[0, 0x000, 0x100], [2, 0x100, 0x180], [3, 0x180, 0x200]];

// Per block: its number with the first pair, two 8 KiB banks per batch
// through R6/R7, the fixed last 16 KiB read with the last pair.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, SIZES.prg);
    foreach (block in PRG_BLOCKS) {
        for (local bank = block[1]; bank < block[2] - 2; bank += 2) {
            local writes = [this, d];
            if (bank == block[1])
                writes.extend([BLOCK, block[0]]);
            writes.extend([SELECT, 6, DATA, bank, SELECT, 7, DATA, bank + 1]);
            cpu_write.acall(writes);
            cpu_read(d, 0x8000, bank + 4 >= block[2] ? 0x8000 : 0x4000);
        }
    }
}

// Per block: 4 KiB per batch through R0/R1, the block with the first.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, SIZES.chr);
    foreach (block in CHR_BLOCKS) {
        for (local kib = block[1]; kib < block[2]; kib += 4) {
            local writes = [this, d];
            if (kib == block[1])
                writes.extend([BLOCK, block[0]]);
            writes.extend([SELECT, 0, DATA, kib & 0xFF, SELECT, 1, DATA, (kib + 2) & 0xFF]);
            cpu_write.acall(writes);
            ppu_read(d, 0x0000, 0x1000);
        }
    }
}
