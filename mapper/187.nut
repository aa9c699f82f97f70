// Kasheng A98402 boards (iNES mapper 187): Street Fighter Zero 2, The King
// of Fighters '96. Written from the public wiki pages on iNES Mapper 187 and
// the MMC3.
//
// An MMC3 clone ($8000 bank select, $8001 bank data: R0/R1 are the 2 KiB CHR
// banks at $0000/$0800, or at $1000/$1800 with bit 7 of the select) and an
// NROM override register at $5000 (mask $F001): bit 7 takes PRG from it
// instead of the MMC3, bits 1-4 are a 16 KiB bank at $8000 and $C000, and
// bit 5 puts CPU A14 in place of bit 1, one 32 KiB bank: one write per
// 32 KiB up to 256 KiB. Past that the register does not reach, and the
// MMC3's R6/R7 do (override off, two 8 KiB banks per batch below the fixed
// last 16 KiB).
// With 512 KiB of CHR (The King of Fighters '96), CHR A18 is PPU A12: the
// first half shows at $0000-$0FFF, the second at $1000-$1FFF.
// No save RAM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    ram = []
};

const BOARD = "Kasheng A98402";

const OVERRIDE = 0x5000;
const OVERRIDE_32K = 0xA0;  // override on, CPU A14 for bit 1
const SELECT = 0x8000;
const DATA = 0x8001;
const CHR_INVERTED = 0x80;

include("lib/sizes.nut");
include("lib/kasheng_chr.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x80000));
    if (prg_size <= 0x40000) {
        for (local bank = 0; bank < prg_size / 0x8000; bank++) {
            cpu_write(d, OVERRIDE, OVERRIDE_32K | bank << 2);
            cpu_read(d, 0x8000, 0x8000);
        }
        return;
    }
    local switchable = prg_size / 0x2000 - 2;
    for (local bank = 0; bank < switchable; bank += 2) {
        local writes = [this, d];
        if (bank == 0)
            writes.extend([OVERRIDE, 0]);
        writes.extend([SELECT, 6, DATA, bank, SELECT, 7, DATA, bank + 1]);
        cpu_write.acall(writes);
        cpu_read(d, 0x8000, bank + 2 == switchable ? 0x8000 : 0x4000);
    }
}
