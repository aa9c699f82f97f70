// UNROM multicarts with an outer bank register (NES 2.0 mapper 396, BMC-
// 830752C): the YY850437C, Realtec GN-51 and 8030 boards (submappers 1-3),
// such as the 1995 Super 8-in-1 and Super 8-in-1 Gold Card Series. Written
// from the public wiki page on NES 2.0 Mapper 396.
//
// The outer register (bits 0-2: PRG A19-A17) answers at $A000-$BFFF on
// every board, and at $8000-$9FFF too on the 8030; the inner one (bits 0-2:
// the 16 KiB bank at $8000) at $C000-$FFFF on every board. Writing only
// there, one script reads all of them. $C000-$FFFF shows the outer 128 KiB's
// last 16 KiB. Up to 1 MiB of PRG; CHR is 8 KiB of RAM; no save RAM. The
// documentation names no bus conflicts.
//
// Mapper numbers past 255 need an NES 2.0 header, which the dump writes.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000],
    chr = [0],
    ram = []
};

const BOARD = "BMC-830752C multicart (mapper 396)";
const OUTER = 0xA000;
const INNER = 0xC000;

include("lib/sizes.nut");

// Per outer 128 KiB (or the whole of a smaller ROM): its first banks
// through the inner register, the last where it is fixed.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x100000));
    local block = prg_size < 0x20000 ? prg_size : 0x20000;
    for (local outer = 0; outer < prg_size / block; outer++) {
        for (local inner = 0; inner < block / 0x4000 - 1; inner++) {
            if (inner == 0)
                cpu_write(d, OUTER, outer, INNER, 0);
            else
                cpu_write(d, INNER, inner);
            cpu_read(d, 0x8000, 0x4000);
        }
        cpu_read(d, 0xC000, 0x4000);
    }
}
