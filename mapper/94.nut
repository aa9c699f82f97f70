// HVC-UN1ROM (iNES mapper 94): Senjou no Ookami. Written from the public
// wiki pages on iNES Mapper 094 and on bus conflicts.
//
// UxROM with the bank moved up two bits: bits 2-4 of the latch at
// $8000-$FFFF select the 16 KiB PRG bank at $8000 (128 KiB), $C000-$FFFF is
// the last bank. Bus conflicts: each value goes where the fixed bank holds a
// byte with all of its bits (lib/prg_chr_latch.nut). CHR is 8 KiB of RAM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000],
    chr = [0],
    ram = []
};

const BOARD = "UN1ROM";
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
