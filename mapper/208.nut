// Gouder's Street Fighter IV (iNES mapper 208) and its re-release without
// the notice (submapper 1). Written from the public wiki pages on iNES
// Mapper 208 and MMC3.
//
// Both bank CHR with an MMC3's registers (R0/R1: two 2 KiB banks at PPU
// $0000) and show one 32 KiB PRG bank at $8000: submapper 0 takes it from
// bits 0 and 4 of a register at $6800-$6FFF (and $4800-$4FFF), submapper 1
// from MMC3 register R6 shifted right by two. No read tells the two apart:
// the job's submapper decides. The protection registers at $5000-$5FFF are
// left alone. No save RAM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- [
    {
        prg = [0x8000, 0x10000, 0x20000],
        chr = [0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
        ram = []
    },
    {
        prg = [0x40000, 0x80000],
        chr = [0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
        ram = [],
        submapper = 1
    }
];

const BOARD = "Mapper 208";
const PRG_REGISTER = 0x6800;
const SELECT = 0x8000;
const DATA = 0x8001;

include("lib/sizes.nut");
include("lib/mmc3_chr.nut");

// One write, or on submapper 1 one register, per 32 KiB.
function cpu_dump(d, prg_size, unused)
{
    if (SUBMAPPER == 1) {
        require_size("PRG", prg_size, sizes(0x8000, 0x80000));
        for (local bank = 0; bank < prg_size / 0x8000; bank++) {
            cpu_write(d, SELECT, 6, DATA, bank << 2);
            cpu_read(d, 0x8000, 0x8000);
        }
        return;
    }
    require_size("PRG", prg_size, sizes(0x8000, 0x20000));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        cpu_write(d, PRG_REGISTER, (bank & 1) | (bank & 2) << 3);
        cpu_read(d, 0x8000, 0x8000);
    }
}

// 4 KiB per batch through R0/R1.
