// Sachen SA-72007 (iNES mapper 145): Sidewinder. Written from the public
// wiki page on iNES Mapper 145.
//
// One latch at $4100 (mask $E100), below the ROM: bit 7 the 8 KiB CHR bank,
// 16 KiB of CHR at most. PRG is 16 or 32 KiB, not banked (16 KiB shows
// twice). Soldered mirroring, no save RAM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x4000, 0x8000],
    chr = [0x2000, 0x4000],
    ram = []
};

const BOARD = "Sachen SA-72007";

include("lib/sizes.nut");
include("lib/unbanked_prg.nut");

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, [0x2000, 0x4000]);
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        cpu_write(d, 0x4100, bank << 7);
        ppu_read(d, 0x0000, 0x2000);
    }
}
