// Waixing's F003 board (iNES mapper 245: Dragon Quest VI and VII in
// Chinese). Written from the public wiki pages on iNES Mapper 245 and MMC3.
//
// An MMC3 with 8 KiB of CHR RAM that its CHR registers do not bank: the
// MMC3's CHR A11 output is PRG A19 instead, the 512 KiB half of a 1 MiB
// PRG ROM for all of $8000-$FFFF. Its PPU A12 input is grounded, so with
// CHR inversion off only R0 and R1 count, picked by PPU A11: the dump gives
// both the same half, whatever the PPU bus shows. PRG in mode 0: R6/R7 at
// $8000/$A000, each half's last 16 KiB fixed. 8 KiB of battery RAM behind
// $A001.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x20000, 0x40000, 0x80000, 0x100000],
    chr = [0],
    ram = [0x2000]
};

const BOARD = "Mapper 245 (Waixing F003)";
const HALF = 0x80000;
const SELECT = 0x8000;
const DATA = 0x8001;
const RAM_CONTROL = 0xA001;
const RAM_ON = 0x80;
const RAM_OFF = 0x40;

include("lib/sizes.nut");
include("lib/switched_ram.nut");

// Per half: two 8 KiB banks per batch through R6/R7, the half set with the
// first pair (R0 and R1: CHR bank bit 1 is PRG A19), its fixed last 16 KiB
// read with the last pair. A board of 512 KiB or less has no A19.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, SIZES.prg);
    local half_size = prg_size < HALF ? prg_size : HALF;
    local banks = half_size / 0x2000;
    for (local half = 0; half < prg_size / half_size; half++) {
        for (local bank = 0; bank < banks - 2; bank += 2) {
            local writes = [this, d];
            if (bank == 0 && prg_size > HALF)
                writes.extend([SELECT, 0, DATA, half << 1, SELECT, 1, DATA, half << 1]);
            writes.extend([SELECT, 6, DATA, bank, SELECT, 7, DATA, bank + 1]);
            cpu_write.acall(writes);
            cpu_read(d, 0x8000, bank + 4 >= banks ? 0x8000 : 0x4000);
        }
    }
}

