// Sachen SA-015 and SA-630 (iNES mapper 150): the eight-register chip marked
// "74LS374N".
// Written from the public wiki pages on iNES Mapper 150 and the Sachen
// 74LS374N pinout.
//
// Two ports: $4100 takes a register number (0-7), $4101 three data bits for
// it. They answer on A15-A14 = 01 with A8 set and A0 telling them apart;
// below $8000 there are no bus conflicts.
//   R4 bit 0    CHR A15
//   R5 bits 0-1 the 32 KiB PRG bank at $8000-$FFFF (128 KiB)
//   R6 bits 0-1 CHR A13-A14: with R4, the 8 KiB CHR bank (64 KiB)
//   R7          mirroring, left alone
// No save RAM.
//
// A solder pad on some boards ties the chip's D2 to +5 V, so every write
// arrives with bit 2 set. The registers used here are R4-R6, whose numbers
// have bit 2 set already, and their data bits are 0-1: both kinds of board
// take the same writes the same way.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000],
    ram = []
};

const BOARD = "Sachen SA-015";
const INDEX = 0x4100;
const DATA = 0x4101;

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x20000));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        cpu_write(d, INDEX, 5, DATA, bank);
        cpu_read(d, 0x8000, 0x8000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x10000));
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        cpu_write(d, INDEX, 4, DATA, (bank >> 2) & 1, INDEX, 6, DATA, bank & 3);
        ppu_read(d, 0x0000, 0x2000);
    }
}
