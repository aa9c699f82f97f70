// TXC 01-22000-400 (iNES mapper 36): Strike Wolf and its re-release as
// Comando de Lobos, Policeman.
// Written from the public wiki page on iNES Mapper 036.
//
// CHR: a latch at $4200 (A15-A13 = 010, A9 set) takes the 8 KiB CHR bank
// in bits 0-3 (128 KiB).
// PRG: TXC's 05-00002-010 chip at $4100-$4103 (A8 set, A1-A0 pick the
// port) sees data bits 4-5 only:
//   $4102  the 32 KiB bank asked for
//   $4103  bit 4: 0 makes a $4100 write copy the bank asked for, 1 makes it
//          count up instead
//   $4101  bit 4: 1 makes the copy take the bank asked for inverted
//   $4100  copy (or count), into the chip's inner register
//   $8000  any write: the PRG lines take the inner register
// 128 KiB of PRG at most. Mirroring is soldered; no save RAM.
//
// A PRG switch is the writes in that order, in one batch, with $4103 and
// $4101 written 0 first so that $4100 copies the bank as asked, whatever a
// game or the last job left the modes at; nothing else writes them, so
// later switches leave them out.
// The chip ignores the value written to $8000, so a bus conflict with the ROM there cannot change the bank: any byte does, and
// no ROM byte needs to be looked for.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000],
    ram = []
};

const BOARD = "TXC 01-22000";
const MODE = 0x4103;
const INVERT = 0x4101;
const ASK = 0x4102;
const TAKE = 0x4100;
const PRG_LINES = 0x8000;
const CHR_BANK = 0x4200;

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x20000));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        if (bank == 0)
            cpu_write(d, MODE, 0x00, INVERT, 0x00, ASK, bank << 4, TAKE, 0x00, PRG_LINES, 0x00);
        else
            cpu_write(d, ASK, bank << 4, TAKE, 0x00, PRG_LINES, 0x00);
        cpu_read(d, 0x8000, 0x8000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x20000));
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        cpu_write(d, CHR_BANK, bank);
        ppu_read(d, 0x0000, 0x2000);
    }
}
