// A latch in $8000-$FFFF behind bus conflicts over the PRG bank it selects
// itself: where a value can be written is learnt for each bank, as the bank
// mapped changes with the writes (lib/latch_32k.nut, mapper 34). A board
// that decodes fewer address lines sets LATCH_END before the include: the
// first address past its latch. Each board's script gives BOARD.

include("lib/rom_under_latch.nut");
include("lib/hex.nut");

if (!("LATCH_END" in getroottable()))
    LATCH_END <- 0x10000;

mapped <- null;  // the PRG bank at $8000-$FFFF; null while unknown
learnt <- {};    // a RomUnderLatch for each PRG bank written from, by bank

function rom_mapped()
{
    if (mapped == null)
        return RomUnderLatch(0x8000, LATCH_END);  // good for one write only
    if (!(mapped in learnt))
        learnt[mapped] <- RomUnderLatch(0x8000, LATCH_END);
    return learnt[mapped];
}

// Where `value` can be written in the bank mapped; `what` names the write
// in the refusal when there is no such place.
function spot_in_mapped(d, value, what)
{
    local at = rom_mapped().spot_for(d, value);
    if (at == null)
        throw BOARD + " " + what + ": no byte of " + (mapped == null ? "the PRG bank mapped" : "PRG bank " + mapped) +
            " at $8000-$" + hex4(LATCH_END - 1) + " has every bit of " + hex(value) +
            " set, so a write of it there would select another bank";
    return at;
}
