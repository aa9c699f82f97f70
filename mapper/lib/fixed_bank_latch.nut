// A latch in $8000-$FFFF behind bus conflicts over ROM that no write
// switches: each value is written where that ROM holds a byte with every bit
// of it set. By default the ROM is the last 16 KiB, fixed at $C000-$FFFF
// (mappers 2 and 30, lib/prg_chr_latch.nut); a board whose fixed ROM starts
// elsewhere sets LATCH_ROM_FIRST before the include (3, 108, 185), and one
// whose latch holds something other than a bank number says what a wrong
// value would do (LATCH_EFFECT). Each board's script gives BOARD.

include("lib/rom_under_latch.nut");
include("lib/hex.nut");

if (!("LATCH_ROM_FIRST" in getroottable()))
    LATCH_ROM_FIRST <- 0xC000;
if (!("LATCH_EFFECT" in getroottable()))
    LATCH_EFFECT <- "select another bank";

// The fixed ROM, the same under every write.
rom_under_latch <- RomUnderLatch(LATCH_ROM_FIRST, 0x10000);

function latch(d, value, what)
{
    local at = rom_under_latch.spot_for(d, value);
    if (at == null)
        throw BOARD + " " + what + ": no byte of the ROM at $" + hex4(LATCH_ROM_FIRST) +
            "-$FFFF has every bit of " + hex(value) + " set, so a write of it there would " + LATCH_EFFECT;
    cpu_write(d, at, value);
}
