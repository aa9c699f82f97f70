// Namco 175 and Namco 340 boards (iNES mapper 210): Famista '91-'94,
// Family Circuit '91, Splatterhouse: Wanpaku Graffiti and others. Written
// from the public wiki page on iNES Mapper 210.
//
// Both chips decode their registers on $800-byte ranges:
//   $8000-$B800  eight 1 KiB CHR banks for PPU $0000-$1FFF (8 bits)
//   $C000        Namco 175: bit 0 enables the 2 KiB of PRG RAM at $6000
//   $E000        8 KiB PRG bank at $8000 (bits 0-5; on the 340 bits 6-7
//                are the mirroring, which a dump leaves at one-screen)
//   $E800        8 KiB PRG bank at $A000 (bits 0-5)
//   $F000        8 KiB PRG bank at $C000 (bits 0-5)
// $E000-$FFFF always holds the last 8 KiB of PRG. No bus conflicts.
//
// Save RAM: Family Circuit '91 keeps its save in 2 KiB at $6000 (enabled by
// $C000 bit 0, shown four times up to $7FFF). A RAM job moves 8 KiB at the
// least, so the script offers none rather than a save four times over.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
    ram = []
};

const PRG_8000 = 0xE000;
const PRG_A000 = 0xE800;
const PRG_C000 = 0xF000;

const BOARD = "Namco 175/340";

include("lib/sizes.nut");
include("lib/namco_163_prg.nut");

// Eight one-write 1 KiB registers per 8 KiB.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x40000));
    for (local kib = 0; kib < chr_size / 0x400; kib += 8) {
        cpu_write(d, 0x8000, kib, 0x8800, kib + 1, 0x9000, kib + 2, 0x9800, kib + 3,
                  0xA000, kib + 4, 0xA800, kib + 5, 0xB000, kib + 6, 0xB800, kib + 7);
        ppu_read(d, 0x0000, 0x2000);
    }
}
