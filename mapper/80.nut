// Taito X1-005 (iNES mapper 80): Kyonshiizu 2, Minelvaton Saga, Taito Grand
// Prix. Written from the public wiki pages on iNES Mapper 080 and the Taito
// X1-005 pinout.
//
// Registers at $7EF0-$7EFF (the chip ignores A7):
//   $7EF0, $7EF1  2 KiB CHR banks at PPU $0000/$0800, in 1 KiB units
//   $7EF2-$7EF5   1 KiB CHR banks at PPU $1000-$1C00
//   $7EFA, $7EFC, $7EFE  8 KiB PRG banks at $8000, $A000, $C000
// $E000 holds the last PRG bank. The chip drives PRG A13-A18 (512 KiB) and
// CHR A10-A17 (256 KiB). Its 128 bytes of internal RAM at $7F00 are not
// offered: the device reads memory only from 512-byte boundaries.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
    ram = []
};

const BOARD = "Taito X1-005";

include("lib/sizes.nut");

const PRG_WINDOW = 0x2000;
PRG_REGISTERS <- [0x7EFA, 0x7EFC, 0x7EFE];

// Three switchable windows and the fixed last bank: the banks before the
// last go through $8000-$DFFF three at a time, and the final group is put
// right below $E000 so that it and the fixed bank come in one read.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x80000));
    local switchable = prg_size / PRG_WINDOW - 1;
    for (local bank = 0; bank < switchable; bank += 3) {
        local count = switchable - bank < 3 ? switchable - bank : 3;
        local last_group = bank + count == switchable;
        local first_window = last_group ? 3 - count : 0;
        local args = [this, d];
        for (local i = 0; i < count; i++)
            args.extend([PRG_REGISTERS[first_window + i], bank + i]);
        cpu_write.acall(args);
        cpu_read(d, 0x8000 + first_window * PRG_WINDOW, (count + (last_group ? 1 : 0)) * PRG_WINDOW);
    }
}

// All six CHR registers at once: 8 KiB for six writes in one batch, where
// the two 2 KiB registers alone take two batches.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x40000));
    for (local bank = 0; bank < chr_size / 0x400; bank += 8) {
        cpu_write(d, 0x7EF0, bank, 0x7EF1, bank + 2, 0x7EF2, bank + 4, 0x7EF3, bank + 5, 0x7EF4, bank + 6,
                  0x7EF5, bank + 7);
        ppu_read(d, 0x0000, 0x2000);
    }
}
