// Sunsoft-2 on the Sunsoft-3R board (iNES mapper 93): Shanghai, Fantasy
// Zone. Written from the public wiki pages on iNES Mapper 093 and on bus
// conflicts.
//
// One latch in $8000-$FFFF: bits 4-6 the 16 KiB PRG bank at $8000 (128 KiB),
// bit 0 enables the 8 KiB of CHR RAM. $C000-$FFFF holds the last PRG bank.
// Mirroring is soldered; no RAM.
//
// Bus conflicts: the latch gets the written value ANDed with the ROM byte
// at the address, so every value goes where the ROM byte has all of its
// bits set, found with cpu_peek in the fixed last bank, whose bytes are
// looked at once and serve every switch.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000],
    chr = [0],
    ram = []
};

const BOARD = "Sunsoft-2 (Sunsoft-3R)";
const PRG_LARGEST = 0x20000;
const PRG_SHIFT = 4;
const CHR_SHIFT = 0;
const PRG_EXTRA = 0x01;  // CHR RAM on: every write keeps it enabled, as the games do

include("lib/prg_chr_latch.nut");

// The board has no CHR ROM: its pattern tables are RAM.
function ppu_dump(d, chr_size, unused)
{
    throw BOARD + " has CHR RAM only; dump it with a CHR size of 0 (" + chr_size + " bytes was asked for)";
}
