// Namco 3446 board (iNES mapper 76): the Namco 108 with its CHR lines
// shifted up by one, so R2-R5 select 2 KiB banks at $0000, $0800, $1000 and
// $1800 (128 KiB) and R0/R1 go nowhere. Written from the public wiki pages
// on iNES Mapper 206 and the Namcot 108 family pinout.
//
// The chip sees CPU A14, A13 and A0: its registers are at $8000-$9FFF only,
// even addresses selecting R0-R7, odd ones loading the selected one (6 bits).
// R6/R7 are 8 KiB PRG banks at $8000/$A000 (128 KiB); $C000-$FFFF is the
// last 16 KiB. No IRQ, no save RAM, wired mirroring, no bus conflicts.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000],
    ram = []
};

const BOARD = "Namco 3446";

const SELECT = 0x8000;  // even addresses of $8000-$9FFF: which of R0-R7
const DATA = 0x8001;    // odd addresses: loads it

include("lib/sizes.nut");

// R6 and R7 put two banks at $8000-$BFFF; the last 16 KiB is fixed at
// $C000. The last four banks are read in one go, R6/R7 holding the two
// below the fixed ones.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x20000));
    local banks = prg_size / 0x2000;
    for (local bank = 0; bank < banks - 4; bank += 2) {
        cpu_write(d, SELECT, 6, DATA, bank, SELECT, 7, DATA, bank + 1);
        cpu_read(d, 0x8000, 0x4000);
    }
    cpu_write(d, SELECT, 6, DATA, banks - 4, SELECT, 7, DATA, banks - 3);
    cpu_read(d, 0x8000, 0x8000);
}

// Four 2 KiB registers: eight writes and 8 KiB per read.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x20000));
    for (local bank = 0; bank < chr_size / 0x800; bank += 4) {
        cpu_write(d, SELECT, 2, DATA, bank, SELECT, 3, DATA, bank + 1, SELECT, 4, DATA, bank + 2,
                  SELECT, 5, DATA, bank + 3);
        ppu_read(d, 0x0000, 0x2000);
    }
}
