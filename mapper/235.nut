// "Golden Game" 100-in-1 and 150-in-1 multicarts (iNES mapper 235). Written
// from the public wiki page on iNES Mapper 235.
//
// The address of a write to $8000-$FFFF is latched: A13 and A10 the
// mirroring, A11 the PRG mode (0: 32 KiB at $8000), A12 the 16 KiB half in
// the other mode, A9-A8 which of four 1 MiB ROM sockets answers, A4-A0 the
// 32 KiB page in it. The 2 MiB cartridges fill sockets 0 and 2, in that
// order in the image; a 4 MiB board would fill all four. CHR is 8 KiB of
// RAM; no save RAM, and no bus conflicts (the data is not used).
//
// The 3 MiB cartridges are not covered: which three sockets they fill is
// not documented.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x100000, 0x200000, 0x400000],
    chr = [0, 0x2000],
    ram = []
};

const BOARD = "Mapper 235 multicart";
const SOCKET = 0x100000;

include("lib/sizes.nut");

// The socket that holds the image's MiB `part`.
function socket_of(part, prg_size)
{
    return prg_size == 2 * SOCKET ? part * 2 : part;
}

// One write per 32 KiB page.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, SIZES.prg);
    for (local offset = 0; offset < prg_size; offset += 0x8000) {
        local socket = socket_of(offset / SOCKET, prg_size);
        cpu_write(d, 0x8000 | socket << 8 | (offset % SOCKET) / 0x8000, 0);
        cpu_read(d, 0x8000, 0x8000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, [0x2000]);
    ppu_read(d, 0x0000, chr_size);
}
