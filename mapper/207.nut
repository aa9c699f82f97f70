// Taito X1-005 with its CHR A17 line on the nametables (iNES mapper 207:
// Fudou Myouou Den). Written from the public wiki pages on iNES Mapper 207
// and 080.
//
// The X1-005's registers as on mapper 80 (at $7EF0-$7EFF, A7 ignored):
// $7EF0/$7EF1 2 KiB CHR banks at PPU $0000/$0800 in 1 KiB units, $7EF2-
// $7EF5 1 KiB banks at $1000-$1C00, $7EFA/$7EFC/$7EFE the 8 KiB PRG banks
// at $8000-$DFFF, the last bank at $E000. Bit 7 of $7EF0/$7EF1 goes to the
// nametable RAM instead of the CHR ROM, which so holds 128 KiB at most.
// The chip's 128 bytes of RAM at $7F00 are not offered: the device reads
// memory only from 512-byte boundaries.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    chr = [0x2000, 0x4000, 0x8000, 0x10000, 0x20000],
    ram = []
};

const BOARD = "Mapper 207 (Taito X1-005)";

include("lib/sizes.nut");

PRG_REGISTERS <- [0x7EFA, 0x7EFC, 0x7EFE];

// Three switchable 8 KiB windows and the fixed last bank: the banks before
// the last three at a time, the final group right below $E000 so that it
// and the fixed bank come in one read.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, SIZES.prg);
    local switchable = prg_size / 0x2000 - 1;
    for (local bank = 0; bank < switchable; bank += 3) {
        local count = switchable - bank < 3 ? switchable - bank : 3;
        local last_group = bank + count == switchable;
        local first_window = last_group ? 3 - count : 0;
        local args = [this, d];
        for (local i = 0; i < count; i++)
            args.extend([PRG_REGISTERS[first_window + i], bank + i]);
        cpu_write.acall(args);
        cpu_read(d, 0x8000 + first_window * 0x2000, (count + (last_group ? 1 : 0)) * 0x2000);
    }
}

// All six CHR registers at once, 8 KiB per batch. Bank numbers stay below
// $80, so the nametable bits stay 0.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, SIZES.chr);
    for (local bank = 0; bank < chr_size / 0x400; bank += 8) {
        cpu_write(d, 0x7EF0, bank, 0x7EF1, bank + 2, 0x7EF2, bank + 4, 0x7EF3, bank + 5, 0x7EF4, bank + 6,
                  0x7EF5, bank + 7);
        ppu_read(d, 0x0000, 0x2000);
    }
}
