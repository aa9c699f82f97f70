// retroUSB's 8-BIT XMAS 2017 (NES 2.0 mapper 400): UNROM 512's "Christmas
// lights" build as a multicart. Written from the public wiki page on NES 2.0
// Mapper 400.
//
// A write to $7000 picks the outer 128 KiB bank at $8000-$BFFF (bits 3-7),
// one to $7800 the outer bank at $C000-$FFFF, where inner bank 7 is fixed;
// bits 0-2 of a write to $C000-$FFFF pick the inner 16 KiB bank at $8000
// (no bus conflicts there). Up to 4 MiB of PRG. CHR is RAM; no save RAM.
// $8000-$BFFF drives the cartridge's LEDs and is left alone.
//
// Mapper numbers past 255 need an NES 2.0 header, which the dump writes.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x200000, 0x400000],
    chr = [0],
    ram = []
};

const BOARD = "8-BIT XMAS 2017 (mapper 400)";
const LOW_OUTER = 0x7000;
const HIGH_OUTER = 0x7800;
const INNER = 0xC000;

include("lib/sizes.nut");

// Per outer 128 KiB (or the whole of a smaller ROM): both outer registers
// with the first inner bank, the others one write each, the last where it
// is fixed.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x400000));
    local block = prg_size < 0x20000 ? prg_size : 0x20000;
    for (local outer = 0; outer < prg_size / block; outer++) {
        for (local inner = 0; inner < block / 0x4000 - 1; inner++) {
            if (inner == 0)
                cpu_write(d, LOW_OUTER, outer << 3, HIGH_OUTER, outer << 3, INNER, 0);
            else
                cpu_write(d, INNER, inner);
            cpu_read(d, 0x8000, 0x4000);
        }
        cpu_read(d, 0xC000, 0x4000);
    }
}
