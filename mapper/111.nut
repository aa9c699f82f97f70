// Cheapocabra / GTROM (iNES mapper 111): Membler Industries' self-flashable
// homebrew board (Anguna, The Incident, NEScape, Spook-o-tron ...). Written
// from the public wiki page on GTROM.
//
// One register, written anywhere in $5000-$5FFF or $7000-$7FFF: bits 0-3
// the 32 KiB PRG bank at $8000-$FFFF (512 KiB), bit 4 the 8 KiB CHR RAM
// bank, bit 5 the nametable page, bits 6-7 the red and green LEDs (0 on,
// off here). A read of those addresses latches open bus, so the script
// never reads there. No bus conflicts. The saves live in the PRG flash
// itself: the dump holds them.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    chr = [0],
    ram = []
};

const BOARD = "GTROM";
const REGISTER = 0x5000;
const LEDS_OFF = 0xC0;

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x80000));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        cpu_write(d, REGISTER, LEDS_OFF | bank);
        cpu_read(d, 0x8000, 0x8000);
    }
}

// The board has no CHR ROM: its pattern tables are RAM that the game fills.
function ppu_dump(d, chr_size, unused)
{
    throw BOARD + " has CHR RAM only; dump it with a CHR size of 0 (" + chr_size + " bytes was asked for)";
}
