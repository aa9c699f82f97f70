// Kaiser KS7017 (NES 2.0 mapper 303): the ROM conversion of the FDS game
// Almana no Kiseki. Written from the public wiki page on NES 2.0 Mapper 303.
//
// A write to $4A00-$4AFF latches a 16 KiB bank from its address (bit 2 from
// A6, bits 1-0 from A3-A2) and a write to $5100 puts it at $8000; $C000
// always shows bank 2. 128 KiB of PRG, 8 KiB of CHR RAM; the 8 KiB at $6000
// is work RAM without a battery, so there is no save to read.
//
// Mapper numbers past 255 need an NES 2.0 header, which the dump writes.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x20000],
    chr = [0],
    ram = []
};

const BOARD = "Kaiser KS7017 (mapper 303)";
const LATCH = 0x4A00;
const COMMIT = 0x5100;
const FIXED = 2;

include("lib/sizes.nut");

// Every bank but the fixed one through the latch and its commit; bank 2
// where it always is.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, [0x20000]);
    for (local bank = 0; bank < 8; bank++) {
        if (bank == FIXED) {
            cpu_read(d, 0xC000, 0x4000);
            continue;
        }
        cpu_write(d, LATCH | (bank & 4) << 4 | (bank & 3) << 2, 0, COMMIT, 0);
        cpu_read(d, 0x8000, 0x4000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    throw BOARD + " has CHR RAM only; dump it with a CHR size of 0 (" + chr_size + " bytes was asked for)";
}
