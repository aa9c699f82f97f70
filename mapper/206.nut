// Namco 108 family boards without extra wiring (iNES mapper 206): Namco
// 3401-3417 and the other 34xx boards, NES DxROM (DEROM, DRROM), Tengen
// boards with the MIMIC-1. Written from the public wiki pages on iNES Mapper
// 206 and the Namcot 108 family pinout.
//
// The chip sees CPU A14, A13 and A0: its registers are at $8000-$9FFF only,
// even addresses selecting R0-R7, odd ones loading the selected one (6 bits).
// R6/R7 are 8 KiB PRG banks at $8000/$A000 (128 KiB); $C000-$FFFF is the
// last 16 KiB. No IRQ, no save RAM, wired mirroring (four-screen on DRROM),
// no bus conflicts.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000],
    ram = []
};

const BOARD = "Namco 108";
const CHR_LARGEST = 0x10000;

const SELECT = 0x8000;  // even addresses of $8000-$9FFF: which of R0-R7
const DATA = 0x8001;    // odd addresses: loads it

function require_size(what, size, allowed)
{
    foreach (ok in allowed)
        if (size == ok)
            return;
    local text = "";
    foreach (ok in allowed)
        text += (text == "" ? "" : ", ") + (ok / 1024) + " KiB";
    throw BOARD + " " + what + " is " + text + "; " + size + " bytes was asked for";
}

// Sizes from `smallest` up to `largest`, doubling.
function sizes(smallest, largest)
{
    local list = [];
    for (local size = smallest; size <= largest; size *= 2)
        list.push(size);
    return list;
}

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

// R0 and R1 are 2 KiB banks at $0000 and $0800 (in 1 KiB units, bit 0
// ignored): 4 KiB for four writes, one batch. The 1 KiB registers R2-R5
// would cost twice as many writes per byte.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, CHR_LARGEST));
    for (local kib = 0; kib < chr_size / 0x400; kib += 4) {
        cpu_write(d, SELECT, 0, DATA, kib, SELECT, 1, DATA, kib + 2);
        ppu_read(d, 0x0000, 0x1000);
    }
}
