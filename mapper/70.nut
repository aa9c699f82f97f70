// Bandai's discrete board of iNES mapper 70: Family Trainer, Kamen Rider
// Club, Space Shadow. Written from the public wiki pages on iNES Mapper 070
// and on bus conflicts.
//
// One latch in $8000-$FFFF: bits 4-7 the 16 KiB PRG bank at $8000 (256 KiB),
// bits 0-3 the 8 KiB CHR bank (128 KiB). $C000-$FFFF holds the last PRG
// bank. Mirroring is soldered; no RAM.
//
// Bus conflicts: the latch gets the written value ANDed with the ROM byte
// at the address, so every value goes where the ROM byte has all of its
// bits set, found with cpu_peek. The writes go to the fixed last bank,
// whose bytes are looked at once, as far as a search needs, and serve every
// switch. A PRG switch writes 0 in the CHR bits and a CHR switch 0 in the
// PRG bits: the other half means nothing to the bank being read.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000],
    ram = []
};

const BOARD = "Mapper 70";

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

// The last switchable bank is read on with the fixed one after it.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x40000));
    local switchable = prg_size / 0x4000 - 1;
    for (local bank = 0; bank < switchable; bank++) {
        latch(d, bank << 4, "PRG bank " + bank);
        cpu_read(d, 0x8000, bank + 1 == switchable ? 0x8000 : 0x4000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x20000));
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        latch(d, bank, "CHR bank " + bank);
        ppu_read(d, 0x0000, 0x2000);
    }
}
