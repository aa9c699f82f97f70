// Gouder's SOMARI-P (iNES mapper 116): Somari, Kart Fighter, Garou Densetsu
// Special, A.V. Girl Fighting (Huang-1 chip) and A.V. Kyuukyoku Mahjong II
// (Huang-2, submapper 2). Written from the public wiki pages on iNES Mapper
// 116 and the MMC3.
//
// The chip holds a VRC2, an MMC3 and an MMC1, each with its own registers;
// the supervisor at $4100 (mask $E100) picks one (bits 0-1: 1 is the MMC3)
// and adds CHR A18 (bit 2). The dump puts the chip in MMC3 mode, whose banks
// are the same on both chips (the Huang-2 differs in its MMC1 PRG register
// only): R6/R7 two 8 KiB PRG banks per batch below the last two, fixed;
// R0/R1 4 KiB of CHR per batch within the 256 KiB that bit 2 picks. 256 KiB
// of PRG, 512 KiB of CHR at most; no save RAM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000],
    chr = [0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    ram = []
};

const BOARD = "SOMARI-P";
const SUPERVISOR = 0x4100;
const MMC3_MODE = 0x01;
const CHR_A18 = 0x04;
const SELECT = 0x8000;
const DATA = 0x8001;

include("lib/sizes.nut");

// The mode goes with the first PRG switch; the last pair of switched banks
// is read with the two fixed ones.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x40000));
    local switchable = prg_size / 0x2000 - 2;
    for (local bank = 0; bank < switchable; bank += 2) {
        local length = bank + 2 == switchable ? 0x8000 : 0x4000;
        if (bank == 0)
            cpu_write(d, SUPERVISOR, MMC3_MODE, SELECT, 6, DATA, bank, SELECT, 7, DATA, bank + 1);
        else
            cpu_write(d, SELECT, 6, DATA, bank, SELECT, 7, DATA, bank + 1);
        cpu_read(d, 0x8000, length);
    }
}

// R0 and R1 (select values 0 and 1 also clear the CHR inversion), 4 KiB a
// batch; the supervisor with the first batch of each 256 KiB.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x80000));
    for (local kib = 0; kib < chr_size / 0x400; kib += 4) {
        local inner = kib & 0xFF;
        if (inner == 0)
            cpu_write(d, SUPERVISOR, MMC3_MODE | (kib >= 256 ? CHR_A18 : 0), SELECT, 0, DATA, inner, SELECT, 1,
                      DATA, inner + 2);
        else
            cpu_write(d, SELECT, 0, DATA, inner, SELECT, 1, DATA, inner + 2);
        ppu_read(d, 0x0000, 0x1000);
    }
}
