// The 0353 board (NES 2.0 mapper 415): Lucky Rabbit, a cartridge conversion
// of the FDS game Roger Rabbit. Written from the public wiki page on NES 2.0
// Mapper 415.
//
// The last 32 KiB are fixed at $8000; bits 0-3 of a latch at $8000-$FFFF
// pick the 8 KiB bank at $6000 (bit 4: mirroring). Up to 128 KiB of PRG.
// CHR is 8 KiB of RAM; no save RAM. The documentation names no bus
// conflicts.
//
// Mapper numbers past 255 need an NES 2.0 header, which the dump writes.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x10000, 0x20000],
    chr = [0],
    ram = []
};

const BOARD = "0353 FDS conversion (mapper 415)";
const LATCH = 0x8000;

include("lib/sizes.nut");

// The banks below the fixed 32 KiB through $6000, one write each.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, [0x10000, 0x20000]);
    for (local bank = 0; bank < prg_size / 0x2000 - 4; bank++) {
        cpu_write(d, LATCH, bank);
        cpu_read(d, 0x6000, 0x2000);
    }
    cpu_read(d, 0x8000, 0x8000);
}
