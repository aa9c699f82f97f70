// Magicseries' Magic Dragon (iNES mapper 107). Written from Disch's notes on
// the public wiki page on iNES Mapper 107, and the page on bus conflicts.
//
// One register anywhere in $8000-$FFFF: bits 1-7 the 32 KiB PRG bank, bits
// 0-7 the 8 KiB CHR bank, from the same write. A PRG switch writes bank << 1
// (its CHR bank means nothing then), a CHR switch the bank itself (its PRG
// bank, bank >> 1, is what the next write lands in). Whether the board has
// bus conflicts is not known, so each value is written where the ROM byte
// holds all of its bits (found with cpu_peek): right either way. The whole
// 32 KiB moves with each write, so what is learnt of a bank is kept for the
// next write from it. Soldered mirroring, no save RAM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000],
    chr = [0x2000, 0x4000, 0x8000, 0x10000, 0x20000],
    ram = []
};

const BOARD = "Magic Dragon (mapper 107)";

include("lib/sizes.nut");
include("lib/switched_rom_latch.nut");
include("lib/hex.nut");

function latch(d, value, what)
{
    local at = rom_mapped().spot_for(d, value);
    if (at == null)
        throw BOARD + " " + what + ": no byte of " + (mapped == null ? "the PRG bank mapped" : "PRG bank " + mapped) +
            " has every bit of " + hex(value) + " set, so a write of it could select another bank";
    mapped = null;  // until the device has taken the write
    cpu_write(d, at, value);
    mapped = value >> 1;
}

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x40000));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        latch(d, bank << 1, "PRG bank " + bank);
        cpu_read(d, 0x8000, 0x8000);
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
