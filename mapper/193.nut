// NTDEC TC-112 (iNES mapper 193): War in the Gulf, Fighting Hero. Written
// from the public wiki page on iNES Mapper 193.
//
// Registers at $6000 (mask $E007): $6000 a 4 KiB CHR bank at PPU $0000,
// $6001 and $6002 2 KiB banks at $1000 and $1800 (numbers in 1 KiB units),
// $6003 the 8 KiB PRG bank at $8000 (128 KiB) with the last three fixed at
// $A000-$FFFF, $6004 the mirroring. No save RAM, no bus conflicts.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
    ram = []
};

const BOARD = "NTDEC TC-112";

include("lib/sizes.nut");

// One write per switchable bank; the last of them is read on with the
// three fixed banks behind it.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x20000));
    local switchable = prg_size / 0x2000 - 3;
    for (local bank = 0; bank < switchable; bank++) {
        cpu_write(d, 0x6003, bank);
        cpu_read(d, 0x8000, bank + 1 == switchable ? 0x8000 : 0x2000);
    }
}

// The three CHR registers reach 8 KiB per batch.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x40000));
    for (local kib = 0; kib < chr_size / 0x400; kib += 8) {
        cpu_write(d, 0x6000, kib, 0x6001, kib + 4, 0x6002, kib + 6);
        ppu_read(d, 0x0000, 0x2000);
    }
}
