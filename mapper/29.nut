// Sealie Computing RET-CUFROM (iNES mapper 29): Glider and its sequels.
// Written from the public wiki page on iNES Mapper 029.
//
// One register at $8000-$FFFF, ...P PPCC: PPP the 16 KiB PRG bank at $8000
// (128 KiB), $C000-$FFFF the last bank; CC the 8 KiB bank of the board's
// 32 KiB of CHR RAM, so there is no CHR to dump. 8 KiB of work RAM at $6000
// (the board has pads for a battery). The wiki names no bus conflicts; the
// latch library writes each value where the fixed bank holds it, which is
// right either way.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000],
    chr = [0],
    ram = [0x2000]
};

const BOARD = "Sealie RET-CUFROM";
const PRG_LARGEST = 0x20000;
const PRG_SHIFT = 2;
const CHR_SHIFT = 0;
const PRG_EXTRA = 0x00;

include("lib/prg_chr_latch.nut");

// The board has no CHR ROM: its pattern tables are RAM.
function ppu_dump(d, chr_size, unused)
{
    throw BOARD + " has CHR RAM only; dump it with a CHR size of 0 (" + chr_size + " bytes was asked for)";
}

function ram_dump(d, ram_size, unused)
{
    require_size("work RAM", ram_size, [0x2000]);
    ram_read_write(d, 0x6000, ram_size);
}
