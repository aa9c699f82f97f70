// Bandai Karaoke Studio (iNES mapper 188): the game and its expansion
// cassettes. Written from the public wiki pages on iNES Mapper 188 and bus
// conflicts.
//
// One register anywhere in $8000-$FFFF: bits 0-3 the 16 KiB bank at $8000,
// bit 4 which ROM (1 the cartridge's own, 0 the cassette plugged into it),
// bit 5 mirroring. $C000-$FFFF holds the cartridge ROM's last bank. CHR is 8
// KiB of RAM; the microphone at $6000 is not read. The cartridge ROM is 128
// KiB; a 256 KiB image is that ROM followed by a 128 KiB cassette, so the
// dump reads the cartridge's banks, then the cassette's (with no cassette
// plugged in, dump 128 KiB).
//
// Bus conflicts: the ROM drives the bus during the write, so every value
// goes where the ROM byte has all its bits set. The writes go to the fixed
// bank at $C000-$FFFF, which no write moves, so what the script learns of it
// holds for the whole job.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x20000, 0x40000],
    chr = [0],
    ram = []
};

const BOARD = "Bandai Karaoke Studio";
const OWN_ROM = 0x10;
const OWN_BANKS = 8;

include("lib/sizes.nut");
include("lib/rom_under_latch.nut");
include("lib/hex.nut");

fixed <- RomUnderLatch(0xC000, 0x10000);

function select(d, value)
{
    local at = fixed.spot_for(d, value);
    if (at == null)
        throw BOARD + ": no byte of the fixed bank at $C000-$FFFF has every bit of " + hex(value) +
            " set, so a write of it there would select another bank";
    cpu_write(d, at, value);
}

// The cartridge's last bank is read with the one before it.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, [0x20000, 0x40000]);
    for (local bank = 0; bank < OWN_BANKS - 1; bank++) {
        select(d, OWN_ROM | bank);
        cpu_read(d, 0x8000, bank == OWN_BANKS - 2 ? 0x8000 : 0x4000);
    }
    for (local bank = 0; bank < (prg_size - 0x20000) / 0x4000; bank++) {
        select(d, bank);
        cpu_read(d, 0x8000, 0x4000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    throw BOARD + " has CHR RAM only; dump it with a CHR size of 0 (" + chr_size + " bytes was asked for)";
}
