// The JY043 board (iNES mapper 122): Tuidaohu Mahjong. Written from the
// public wiki page on iNES Mapper 122.
//
// 32 KiB of PRG, not banked. Two 4 KiB CHR registers in $8000-$FFFF: an
// even address the bank at PPU $0000, an odd one the bank at $1000 (bits
// 0-2 each, 32 KiB). Both go in one batch, 8 KiB a read. No save RAM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000],
    chr = [0x2000, 0x4000, 0x8000],
    ram = []
};

const BOARD = "JY043";

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, [0x8000]);
    cpu_read(d, 0x8000, 0x8000);
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x8000));
    for (local bank = 0; bank < chr_size / 0x1000; bank += 2) {
        cpu_write(d, 0x8000, bank, 0x8001, bank + 1);
        ppu_read(d, 0x0000, 0x2000);
    }
}
