// The A65AS and JY-066 multicarts (NES 2.0 mapper 285, submappers 0 and 1),
// and the Highway Star cartridge on the JY-066's banking. Written from the
// public wiki page on NES 2.0 Mapper 285.
//
// One data latch at $8000-$FFFF. In its 16 KiB mode (bit 6 clear) bits 0-2
// pick the 16 KiB bank at $8000 and inner bank 7 sits at $C000, within a
// 128 KiB outer bank: bits 3-4 on the A65AS, bits 4-5 on the JY-066, which
// no read tells apart: the job's submapper says which (the catalogue row,
// --submapper). Up to 512 KiB of PRG, where the two agree up to 128 KiB.
// CHR is 8 KiB of RAM; no save RAM. The documentation names no bus
// conflicts.
//
// Mapper numbers past 255 need an NES 2.0 header, which the dump writes.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    chr = [0],
    ram = []
};

const BOARD = "A65AS multicart (mapper 285)";
const LATCH = 0x8000;
// The outer bank's lowest bit.
OUTER_SHIFT <- SUBMAPPER == 1 ? 4 : 3;

include("lib/sizes.nut");

// Per outer 128 KiB (or the whole of a smaller ROM): its first banks one
// write each, the last where it is fixed.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x80000));
    local block = prg_size < 0x20000 ? prg_size : 0x20000;
    for (local outer = 0; outer < prg_size / block; outer++) {
        for (local inner = 0; inner < block / 0x4000 - 1; inner++) {
            cpu_write(d, LATCH, outer << OUTER_SHIFT | inner);
            cpu_read(d, 0x8000, 0x4000);
        }
        cpu_read(d, 0xC000, 0x4000);
    }
}
