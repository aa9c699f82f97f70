// Crazy Climber's UNROM board (iNES mapper 180). Written from the public
// wiki pages on iNES Mapper 180, UxROM and bus conflicts.
//
// UNROM with the fixed bank turned round: $8000-$BFFF always shows the first
// 16 KiB, and the latch (bits 0-2, 128 KiB) picks the 16 KiB at
// $C000-$FFFF. CHR is 8 KiB of RAM (or, rarely on UNROM, ROM). The latch has
// bus conflicts, so each value is written where the fixed first bank holds
// every bit of it; that bank never moves, so it is looked at once.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000],
    chr = [0, 0x2000],
    ram = []
};

const BOARD = "UNROM (mapper 180)";

include("lib/sizes.nut");
include("lib/rom_under_latch.nut");
include("lib/hex.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x20000));
    cpu_read(d, 0x8000, 0x4000);
    local fixed = RomUnderLatch(0x8000, 0xC000);
    for (local bank = 1; bank < prg_size / 0x4000; bank++) {
        local at = fixed.spot_for(d, bank);
        if (at == null)
            throw BOARD + ": no byte of the first bank has every bit of " + hex(bank) + " set, so bank " + bank +
                " cannot be selected";
        cpu_write(d, at, bank);
        cpu_read(d, 0xC000, 0x4000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, [0x2000]);
    ppu_read(d, 0x0000, chr_size);
}
