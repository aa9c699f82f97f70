// Sunsoft-1 (iNES mapper 184): Atlantis no Nazo, Wing of Madoola and other
// Sunsoft games. Written from the public wiki page on iNES Mapper 184.
//
// 16 or 32 KiB of PRG, unbanked. One register anywhere in $6000-$7FFF:
// bits 0-2 the 4 KiB CHR bank at PPU $0000, bits 4-6 the one at $1000,
// whose top bit the hardware always sets (banks 4-7). Up to 32 KiB of CHR;
// no RAM, no bus conflicts (the register sits below the PRG ROM).
//
// Banks 4-7 of a 32 KiB CHR ROM come two at a time, one per pattern table;
// banks 0-3 only through PPU $0000, one at a time, to keep the image in
// order. A smaller ROM wraps the forced top bit away, and every 8 KiB is one
// write.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x4000, 0x8000],
    chr = [0, 0x2000, 0x4000, 0x8000],
    ram = []
};

const BOARD = "Sunsoft-1";
const REGISTER = 0x6000;

include("lib/sizes.nut");
include("lib/unbanked_prg.nut");

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, [0x2000, 0x4000, 0x8000]);
    local banks = chr_size / 0x1000;
    local bank = 0;
    if (banks == 8) {
        for (; bank < 4; bank++) {
            cpu_write(d, REGISTER, bank);
            ppu_read(d, 0x0000, 0x1000);
        }
    }
    for (; bank < banks; bank += 2) {
        cpu_write(d, REGISTER, (bank + 1) << 4 | bank);
        ppu_read(d, 0x0000, 0x2000);
    }
}
