// RacerMate Challenge 2 (iNES mapper 168). Written from the public wiki page
// on iNES Mapper 168.
//
// A register at $8000-$BFFF: bits 6-7 the 16 KiB PRG bank at $8000 (64 KiB),
// $C000-$FFFF holding the last; bits 0-3 the 4 KiB CHR RAM bank at PPU
// $1000. No bus conflicts.
//
// The cartridge keeps its rider data in battery-backed CHR RAM, on the PPU
// bus, which a RAM job (CPU $6000-$7FFF) does not reach: the script offers
// no save RAM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000],
    chr = [0],
    ram = []
};

const BOARD = "RacerMate";
const REGISTER = 0x8000;

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x10000));
    local switchable = prg_size / 0x4000 - 1;
    for (local bank = 0; bank < switchable; bank++) {
        cpu_write(d, REGISTER, bank << 6);
        cpu_read(d, 0x8000, bank + 1 == switchable ? 0x8000 : 0x4000);
    }
}

// The board has no CHR ROM: its pattern tables are RAM.
function ppu_dump(d, chr_size, unused)
{
    throw BOARD + " has CHR RAM only; dump it with a CHR size of 0 (" + chr_size + " bytes was asked for)";
}
