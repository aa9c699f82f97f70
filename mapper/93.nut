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
const CHR_RAM_ON = 0x01;

include("lib/sizes.nut");
include("lib/rom_under_latch.nut");
include("lib/hex.nut");

// ---- finding where to write the latch ----------------------------------

rom_under_latch <- RomUnderLatch(0xC000, 0x10000);

function latch(d, value, what)
{
    local at = rom_under_latch.spot_for(d, value);
    if (at == null)
        throw BOARD + " " + what + ": no byte of the ROM at $C000-$FFFF has every bit of " + hex(value) +
            " set, so a write of it there would select another bank";
    cpu_write(d, at, value);
}

// The last switchable bank is read on with the fixed one after it. Every
// write keeps the CHR RAM enabled, as the games do.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x20000));
    local switchable = prg_size / 0x4000 - 1;
    for (local bank = 0; bank < switchable; bank++) {
        latch(d, bank << 4 | CHR_RAM_ON, "PRG bank " + bank);
        cpu_read(d, 0x8000, bank + 1 == switchable ? 0x8000 : 0x4000);
    }
}

// The board has no CHR ROM: its pattern tables are RAM.
function ppu_dump(d, chr_size, unused)
{
    throw BOARD + " has CHR RAM only; dump it with a CHR size of 0 (" + chr_size + " bytes was asked for)";
}
