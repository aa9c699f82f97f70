// VRC1 boards (iNES mapper 75): JF-20, JF-22, 4036, 302114A, 350459 and the
// arcade versions' four-screen boards. Written from the public wiki pages on
// iNES Mapper 075 and the VRC1.
//
// The chip decodes A15-A12 only:
//   $8000, $A000, $C000  8 KiB PRG banks at those addresses (4 bits)
//   $9000  bit 0 mirroring; bits 1 and 2 are bit 4 of the two CHR banks
//   $E000, $F000  low 4 bits of the 4 KiB CHR banks at PPU $0000 and $1000
// $E000-$FFFF is fixed to the last PRG bank. No PRG RAM, no bus conflicts.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000],
    ram = []
};

const BOARD = "VRC1";

include("lib/sizes.nut");

const PRG_WINDOW = 0x2000;
PRG_REGISTERS <- [0x8000, 0xA000, 0xC000];

// Three switchable windows and the fixed last bank: the banks before the
// last go through $8000-$DFFF three at a time, and the final group is put
// right below $E000 so that it and the fixed bank come in one read.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x20000));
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

// Two 4 KiB banks per 8 KiB read; $9000 carries both banks' bit 4 (and
// vertical mirroring, which does not matter here).
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x20000));
    for (local bank = 0; bank < chr_size / 0x1000; bank += 2) {
        local high_bits = ((bank >> 4) & 1) << 1 | (((bank + 1) >> 4) & 1) << 2;
        cpu_write(d, 0x9000, high_bits, 0xE000, bank & 0x0F, 0xF000, (bank + 1) & 0x0F);
        ppu_read(d, 0x0000, 0x2000);
    }
}
