// The G0151-1 board of Fengshenbang (iNES mapper 246). Written from the
// public wiki page on iNES Mapper 246.
//
// Registers at $6000-$6007, written with the data: $6000-$6003 the 8 KiB
// PRG banks at $8000, $A000, $C000 and $E000 (6 bits), $6004-$6007 the
// 2 KiB CHR banks at PPU $0000-$1FFF (8 bits). Reads of the vector area
// ($FFE4-$FFE7, $FFEC-$FFEF, $FFF4-$FFF7, $FFFC-$FFFF) force PRG A17 high,
// so the dump reads every PRG bank through the three windows below $E000.
// The 2 KiB of battery RAM at $6800-$6FFF are left out: a RAM job moves
// 8 KiB at least, and the rest of $6000-$7FFF is registers and open bus.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    chr = [0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    ram = []
};

const BOARD = "Mapper 246 (G0151-1)";

include("lib/sizes.nut");

// Three 8 KiB banks per batch and read, at $8000-$DFFF.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, SIZES.prg);
    local banks = prg_size / 0x2000;
    for (local bank = 0; bank < banks; bank += 3) {
        local count = banks - bank < 3 ? banks - bank : 3;
        local writes = [this, d];
        for (local i = 0; i < count; i++)
            writes.extend([0x6000 + i, bank + i]);
        cpu_write.acall(writes);
        cpu_read(d, 0x8000, count * 0x2000);
    }
}

// Four 2 KiB banks, 8 KiB, per batch and read.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, SIZES.chr);
    local banks = chr_size / 0x800;
    for (local bank = 0; bank < banks; bank += 4) {
        cpu_write(d, 0x6004, bank, 0x6005, bank + 1, 0x6006, bank + 2, 0x6007, bank + 3);
        ppu_read(d, 0x0000, 0x2000);
    }
}
