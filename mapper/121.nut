// Kasheng A9711 boards (iNES mapper 121): The Panda Prince, Street Fighter
// Zero 2 '97, Ultimate Mortal Kombat 3. Written from the public wiki pages
// on iNES Mapper 121 and the MMC3.
//
// An MMC3 clone ($8000 bank select, $8001 bank data: R6/R7 are the 8 KiB
// banks at $8000/$A000 in mode 0, the last 16 KiB fixed; R0/R1 the 2 KiB CHR
// banks at $0000/$0800, or at $1000/$1800 with bit 7 of the select) behind
// a protection: $8003 picks an index, and some indices put the last $8001
// value, bit-reversed, in place of the MMC3's banks at $A000-$FFFF. A
// cartridge that a game has left that way gets its MMC3 banking back from
// an index that means nothing, so the dump writes $8003 = 0 first (the
// MMC3 takes it as a bank select).
// With 512 KiB of CHR (Street Fighter Zero 2 '97), CHR A18 is PPU A12: the
// first half shows at $0000-$0FFF, the second at $1000-$1FFF.
// No save RAM. The A9713 3-in-1 (512 KiB PRG, an outer bank at $5180) is
// not covered.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    ram = []
};

const BOARD = "Kasheng A9711";

const SELECT = 0x8000;
const DATA = 0x8001;
const PROTECTION_INDEX = 0x8003;
const CHR_INVERTED = 0x80;

include("lib/sizes.nut");
include("lib/kasheng_chr.nut");

// R6 and R7 give two banks per batch; the last pair is read together with
// the two fixed banks behind it.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x40000));
    local switchable = prg_size / 0x2000 - 2;
    for (local bank = 0; bank < switchable; bank += 2) {
        local writes = [this, d];
        if (bank == 0)
            writes.extend([PROTECTION_INDEX, 0]);
        writes.extend([SELECT, 6, DATA, bank, SELECT, 7, DATA, bank + 1]);
        cpu_write.acall(writes);
        cpu_read(d, 0x8000, bank + 2 == switchable ? 0x8000 : 0x4000);
    }
}
