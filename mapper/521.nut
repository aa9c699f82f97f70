// Dreamtech's DREAMTECH01 board (NES 2.0 mapper 521): Korean Igo. Written
// from the public wiki page on NES 2.0 Mapper 521.
//
// A 16 KiB bank of the main PRG chip at $8000 from $5020 (bits 0-3); at
// $C000 a second chip of 16 KiB, which the image keeps last. So the PRG is
// the main chip's size plus 16 KiB: 144 KiB on the known cartridge. CHR is
// 8 KiB of RAM; no save RAM.
//
// Mapper numbers past 255 need an NES 2.0 header, which the dump writes.

const FIXED_CHIP = 0x4000;

// The sizes this board comes in, which Kestrel reads before the job starts:
// a main chip of 16 to 256 KiB, and the fixed one.
SIZES <- {
    prg = [0x8000, 0xC000, 0x14000, 0x24000, 0x44000],
    chr = [0],
    ram = []
};

const BOARD = "DREAMTECH01 (mapper 521)";
const BANK = 0x5020;

include("lib/sizes.nut");

// The main chip a bank per write, then the fixed chip.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, SIZES.prg);
    for (local bank = 0; bank < (prg_size - FIXED_CHIP) / 0x4000; bank++) {
        cpu_write(d, BANK, bank);
        cpu_read(d, 0x8000, 0x4000);
    }
    cpu_read(d, 0xC000, FIXED_CHIP);
}

function ppu_dump(d, chr_size, unused)
{
    throw BOARD + " has CHR RAM only; dump it with a CHR size of 0 (" + chr_size + " bytes was asked for)";
}
