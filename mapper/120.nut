// Whirlwind Manu's LH15 (iNES mapper 120): the cartridge conversion of
// Tobidase Daisakusen. Written from the public wiki page on iNES Mapper 120.
//
// 96 KiB of PRG: its first 64 KiB through an 8 KiB window at $6000, the bank
// in bits 0-2 of a write to $41FF (mask $E100), the last 32 KiB fixed at
// $8000-$FFFF. CHR is 8 KiB of RAM; no save RAM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x18000],
    chr = [0],
    ram = []
};

const BOARD = "Whirlwind Manu LH15";

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, [0x18000]);
    for (local bank = 0; bank < 8; bank++) {
        cpu_write(d, 0x41FF, bank);
        cpu_read(d, 0x6000, 0x2000);
    }
    cpu_read(d, 0x8000, 0x8000);
}

function ppu_dump(d, chr_size, unused)
{
    throw BOARD + " has CHR RAM only; dump it with a CHR size of 0 (" + chr_size + " bytes was asked for)";
}
