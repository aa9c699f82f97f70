// TXC "TW" boards (iNES mapper 189): an MMC3 for CHR and mirroring, with the
// PRG switched in 32 KiB banks by a register outside the ROM area.
//
// Written from the public wiki pages on iNES Mapper 189 and MMC3.
//
// The PRG register is a four-bit latch decoded by a 74138 from A14, A8 and
// a board-dependent line; games write it at $4120, which every board
// decodes, and so does this script. Some boards latch the value's low
// nibble, others its high nibble: the bank goes into both, so each board
// sees the same bank. The MMC3's own PRG registers reach nothing here.
//
// CHR is the MMC3's: R0/R1 2 KiB banks at $0000/$0800, R2-R5 1 KiB banks at
// $1000-$1C00 with inversion off. The board has no save RAM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
    ram = []
};

const PRG_BANK = 0x4120;
const SELECT = 0x8000;
const DATA = 0x8001;

SIZE_NAME <- "TXC TW";

include("lib/sizes.nut");

// CHR window 0 (R0/R1), set by the last PRG switch: the CHR registers do
// not affect PRG reads and the batch has room for them, which saves
// ppu_dump one batch. Globals live for one job only.
chr_window_zero_set <- false;

// R0 and R1, the two 2 KiB registers: 4 KiB at PPU $0000 for four writes,
// where the 1 KiB registers would cost twice as many writes per byte.
function chr_window(kib)
{
    return [SELECT, 0, DATA, kib, SELECT, 1, DATA, kib + 2];
}

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, [0x8000, 0x10000, 0x20000, 0x40000, 0x80000]);
    local banks = prg_size / 0x8000;
    for (local bank = 0; bank < banks; bank++) {
        local writes = [this, d, PRG_BANK, bank | (bank << 4)];
        if (bank + 1 == banks) {
            writes.extend(chr_window(0));
            chr_window_zero_set = true;
        }
        cpu_write.acall(writes);
        cpu_read(d, 0x8000, 0x8000);
    }
}

// 4 KiB per batch through R0/R1 (the first window set by the PRG dump).
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, [0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000]);
    for (local kib = 0; kib < chr_size / 0x400; kib += 4) {
        if (kib != 0 || !chr_window_zero_set) {
            local writes = [this, d];
            writes.extend(chr_window(kib));
            cpu_write.acall(writes);
        }
        ppu_read(d, 0x0000, 0x1000);
    }
}
