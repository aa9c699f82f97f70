// Mapper 31 (iNES): the NSF subset used by music compilations (2A03
// Puritans, Famicompo Pico). Written from the public wiki page on iNES
// Mapper 031.
//
// Eight 4 KiB PRG windows at $8000-$FFFF, each with its own register at
// $5FF8-$5FFF (8 bits: 1 MiB). No bus conflicts: the registers lie below the
// ROM. CHR is 8 KiB, RAM or ROM, not banked. Mirroring is soldered; no RAM.
//
// One batch of all eight registers maps 32 KiB, which one read takes.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000],
    chr = [0, 0x2000],
    ram = []
};

const BOARD = "NSF subset (mapper 31)";

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x100000));
    for (local first = 0; first < prg_size / 0x1000; first += 8) {
        local writes = [this, d];
        for (local window = 0; window < 8; window++)
            writes.extend([0x5FF8 + window, first + window]);
        cpu_write.acall(writes);
        cpu_read(d, 0x8000, 0x8000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, [0x2000]);
    ppu_read(d, 0x0000, 0x2000);
}
