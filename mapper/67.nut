// Sunsoft-3 (iNES mapper 67): Fantasy Zone II, Mito Koumon II. Written from
// the public wiki page on iNES Mapper 067.
//
// Registers decoded on A15-A11, no bus conflicts: $F800 the 16 KiB PRG bank
// at $8000 (256 KiB at most), $C000-$FFFF fixed to the last bank; $8800,
// $9800, $A800, $B800 the four 2 KiB CHR banks (128 KiB). $C800/$D800 are
// the IRQ counter, $E800 the mirroring. No save RAM.
//
// PRG: one write per 16 KiB, the last switched bank read on with the fixed
// one. CHR: all four registers in one batch per 8 KiB.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000],
    chr = [0x2000, 0x4000, 0x8000, 0x10000, 0x20000],
    ram = []
};

const BOARD = "Sunsoft-3";
const PRG_BANK = 0xF800;
CHR_BANKS <- [0x8800, 0x9800, 0xA800, 0xB800];

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x40000));
    local switchable = prg_size / 0x4000 - 1;
    for (local bank = 0; bank < switchable; bank++) {
        cpu_write(d, PRG_BANK, bank);
        cpu_read(d, 0x8000, bank + 1 == switchable ? 0x8000 : 0x4000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x20000));
    for (local first = 0; first < chr_size / 0x800; first += 4) {
        local writes = [this, d];
        foreach (i, register in CHR_BANKS)
            writes.extend([register, first + i]);
        cpu_write.acall(writes);
        ppu_read(d, 0x0000, 0x2000);
    }
}
