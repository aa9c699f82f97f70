// FDS-to-cartridge conversions (iNES mapper 108, four boards by NES 2.0
// submapper): Bubble Bobble (LH31, DH-08 and UNL-BB), Falsion, Meikyuu Jiin
// Dababa, Pro Wrestling. Written from the public wiki page on iNES Mapper
// 108.
//
// $8000-$FFFF shows the last 32 KiB of PRG on every board; one register
// switches the 8 KiB PRG bank at $6000 (submappers 1-3) and the 8 KiB CHR
// ROM bank (2, 4). It answers at $F000-$FFFF on submapper 1, $E000 up on 2,
// and $8000 up on 3 and 4, so writes at $F000-$FFFF reach it on all four
// and the script needs no submapper. The documentation says nothing of bus
// conflicts, so every value goes where the ROM holds it or 0xFF (see 3.nut);
// the ROM there is the fixed last 32 KiB. PRG: the banks before the fixed
// 32 KiB through $6000, then the fixed 32 KiB. CHR RAM, or 8 KiB banks.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000],
    ram = []
};

const BOARD = "FDS conversion (mapper 108)";

include("lib/sizes.nut");

// The latch is written over the part of the fixed 32 KiB where every
// board's register answers.
LATCH_ROM_FIRST <- 0xF000;
include("lib/fixed_bank_latch.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x20000));
    for (local bank = 0; bank < prg_size / 0x2000 - 4; bank++) {
        latch(d, bank, "PRG bank " + bank);
        cpu_read(d, 0x6000, 0x2000);
    }
    cpu_read(d, 0x8000, 0x8000);
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x20000));
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        latch(d, bank, "CHR bank " + bank);
        ppu_read(d, 0x0000, 0x2000);
    }
}
