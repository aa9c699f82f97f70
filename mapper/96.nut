// The Oeka Kids board (iNES mapper 96): Anpanman no Hiragana Daisuki,
// Anpanman to Oekaki Shiyou!! Written from the public wiki pages on iNES
// Mapper 096 and on bus conflicts.
//
// A latch at $8000-$FFFF, behind bus conflicts: bits 0-1 the 32 KiB PRG bank
// (128 KiB), bit 2 the outer bank of the 32 KiB of CHR RAM, whose inner
// bank the board takes from the PPU's nametable fetches. The pattern tables
// are RAM, so only the PRG is dumped. No save RAM.
//
// Every write switches all of $8000-$FFFF, so the next write lands in the
// bank just selected: what each bank showed of its bytes is kept, and at the
// start the bank mapped is unknown (good for one search only).

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000],
    chr = [0],
    ram = []
};

const BOARD = "Oeka Kids";

include("lib/sizes.nut");
include("lib/switched_rom_latch.nut");
include("lib/hex.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x20000));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        local at = rom_mapped().spot_for(d, bank);
        if (at == null)
            throw BOARD + " PRG bank " + bank + ": no byte of " +
                (mapped == null ? "the PRG bank mapped" : "PRG bank " + mapped) + " has every bit of " + hex(bank) +
                " set, so a write of it there would select another bank";
        mapped = null;  // until the device has taken the write
        cpu_write(d, at, bank);
        mapped = bank;
        cpu_read(d, 0x8000, 0x8000);
    }
}

// The board has no CHR ROM: its pattern tables are RAM.
function ppu_dump(d, chr_size, unused)
{
    throw BOARD + " has CHR RAM only; dump it with a CHR size of 0 (" + chr_size + " bytes was asked for)";
}
