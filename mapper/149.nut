// Sachen SA-0036 (iNES mapper 149): Taiwan Mahjong 16. Written from the
// public wiki pages on iNES Mapper 149 and 145, and on bus conflicts.
//
// One latch anywhere in $8000-$FFFF: bit 7 the 8 KiB CHR bank, 16 KiB of CHR
// at most. PRG is 16 or 32 KiB, not banked. Soldered mirroring, no save RAM.
//
// Bus conflicts: the PRG ROM drives the bus during the write, so the latch
// takes the value ANDed with the ROM byte there. The script writes 0x80
// where the ROM byte has bit 7 set (found with cpu_peek); 0 goes anywhere.
// The PRG does not move, so what it learns holds for the whole job.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x4000, 0x8000],
    chr = [0x2000, 0x4000],
    ram = []
};

const BOARD = "Sachen SA-0036";

include("lib/sizes.nut");
include("lib/unbanked_prg.nut");
include("lib/rom_under_latch.nut");
include("lib/hex.nut");

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, [0x2000, 0x4000]);
    local rom = RomUnderLatch(0x8000, 0x10000);
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        local at = rom.spot_for(d, bank << 7);
        if (at == null)
            throw BOARD + ": no PRG byte has every bit of " + hex(bank << 7) + " set, so CHR bank " + bank +
                " cannot be selected";
        cpu_write(d, at, bank << 7);
        ppu_read(d, 0x0000, 0x2000);
    }
}
