// Death Race's board 50282 (iNES mapper 144): the Color Dreams latch with a
// resistor between CPU D0 and the latch and ROM. Written from the public
// wiki pages on iNES Mapper 144, Color Dreams and bus conflicts.
//
// As on Color Dreams, bits 0-1 select the 32 KiB PRG bank at $8000-$FFFF
// (128 KiB), bits 4-7 the 8 KiB CHR bank (128 KiB); soldered mirroring.
//
// Bus conflicts, and worse: the latch takes ROM & (value | 1), so its bit 0
// is the ROM byte's bit 0 whatever is written. Every value therefore goes to
// an address whose ROM byte has all of its bits set and bit 0 equal to the
// value's, found with cpu_peek. The whole 32 KiB is the bank the last write
// selected, so what the script learns of a bank is kept for the next write
// from it; at the start of a job the bank mapped is unknown.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000],
    chr = [0x2000, 0x4000, 0x8000, 0x10000, 0x20000],
    ram = []
};

const BOARD = "Color Dreams 50282 (Death Race)";

include("lib/sizes.nut");
include("lib/rom_under_latch.nut");
include("lib/hex.nut");

// The ROM byte must hold the value's bit 0 exactly, not only cover it.
class RomUnder50282 extends RomUnderLatch
{
    function seen(value)
    {
        for (local byte = value; byte <= 0xFF; byte++)
            if ((byte & (value | 1)) == value && at[byte] != null)
                return at[byte];
        return null;
    }
}

mapped <- null;  // the PRG bank at $8000-$FFFF; null while unknown
learnt <- {};    // a RomUnder50282 for each PRG bank written from, by bank

function rom_mapped()
{
    if (mapped == null)
        return RomUnder50282(0x8000, 0x10000);  // good for one write only
    if (!(mapped in learnt))
        learnt[mapped] <- RomUnder50282(0x8000, 0x10000);
    return learnt[mapped];
}

function latch(d, value, what)
{
    local at = rom_mapped().spot_for(d, value);
    if (at == null)
        throw BOARD + " " + what + ": no byte of " + (mapped == null ? "the PRG bank mapped" : "PRG bank " + mapped) +
            " holds every bit of " + hex(value) + " with bit 0 as in it, so a write of it would select another bank";
    mapped = null;  // until the device has taken the write
    cpu_write(d, at, value);
    mapped = value & 0x03;
}

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x20000));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        latch(d, bank, "PRG bank " + bank);
        cpu_read(d, 0x8000, 0x8000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x20000));
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        latch(d, bank << 4, "CHR bank " + bank);
        ppu_read(d, 0x0000, 0x2000);
    }
}
