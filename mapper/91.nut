// iNES mapper 91: J.Y. Company's JY830623C (Street Fighter 3, Mortal Kombat
// II, Dragon Ball Z 2), its YY840238C 4-in-1s, and the original Super
// Fighter III board EJ-006-1. Written from the public wiki page on iNES
// Mapper 091.
//
//   $6000-$6003  2 KiB CHR banks at PPU $0000, $0800, $1000, $1800
//   $7000/$7001  8 KiB PRG banks at $8000 and $A000; $C000-$FFFF is fixed
//                to the last 16 KiB
//   $8000-$9FFF  JY830623C boards: the address of a write selects the
//                outer banks, A2-A1 the 128 KiB of PRG, A0 the 512 KiB of
//                CHR; the EJ-006-1 has no such register and ignores it
// The outer write goes out first on every board: the fixed banks are the
// last of each 128 KiB. No save RAM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000],
    ram = []
};

const BOARD = "Mapper 91";

const CHR_BANK = 0x6000;
const PRG_BANK = 0x7000;
const OUTER = 0x8000;

include("lib/sizes.nut");

// Per 128 KiB: the outer bank, then two 8 KiB banks per batch; the last
// pair is read with the fixed 16 KiB behind it.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x80000));
    local inner = prg_size < 0x20000 ? prg_size : 0x20000;
    local switchable = inner / 0x2000 - 2;
    for (local outer = 0; outer < prg_size / inner; outer++) {
        for (local bank = 0; bank < switchable; bank += 2) {
            local writes = [this, d];
            if (bank == 0)
                writes.extend([OUTER | outer << 1, 0]);
            writes.extend([PRG_BANK, bank, PRG_BANK + 1, bank + 1]);
            cpu_write.acall(writes);
            cpu_read(d, 0x8000, bank + 2 == switchable ? 0x8000 : 0x4000);
        }
    }
}

// Four 2 KiB registers, 8 KiB per batch. The PRG dump left CHR A19 at 0;
// past 512 KiB the outer bank moves to 1 (and takes PRG with it, which the
// CHR reads do not mind).
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x100000));
    for (local bank = 0; bank < chr_size / 0x800; bank += 4) {
        local writes = [this, d];
        if (bank == 0x100)
            writes.extend([OUTER | 1, 0]);
        local inner = bank & 0xFF;
        writes.extend([CHR_BANK, inner, CHR_BANK + 1, inner + 1, CHR_BANK + 2, inner + 2,
                       CHR_BANK + 3, inner + 3]);
        cpu_write.acall(writes);
        ppu_read(d, 0x0000, 0x2000);
    }
}
