// VRC7 boards (iNES mapper 85): VRC7a (352402) selects the second register
// of each pair with A4, VRC7b (353429) with A3; 8 KiB PRG RAM, battery-backed
// on some. Written from the public wiki pages on the VRC7 and iNES Mapper 085.
//
// The chip decodes A15-A12 and that one line (plus A5 for its sound ports):
//   $8000, $8010 (or $8008), $9000  8 KiB PRG banks at $8000, $A000, $C000
//        (6 bits); $E000-$FFFF is the last bank
//   $A000 ... $D010 (or $D008)  eight 1 KiB CHR banks in PPU order
//   $E000  bits 0-1 mirroring, bit 6 silences the sound, bit 7 lets the PRG
//          RAM take writes
//   $9010/$9030 sound, $E010 ... $F010 IRQ counter (left alone)
// The second register of a pair is written at $x018, A4 and A3 both set:
// each board looks at its own line only, so one write serves both.
// No bus conflicts.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
    ram = [0x2000]
};

const BOARD = "VRC7";

include("lib/sizes.nut");

const SECOND = 0x18;  // A4 (VRC7a) and A3 (VRC7b)
const PRG_WINDOW = 0x2000;
PRG_REGISTERS <- [0x8000, 0x8000 | SECOND, 0x9000];
CHR_REGISTERS <- [0xA000, 0xA000 | SECOND, 0xB000, 0xB000 | SECOND,
                  0xC000, 0xC000 | SECOND, 0xD000, 0xD000 | SECOND];
const CONTROL = 0xE000;
const RAM_WRITABLE = 0x80;  // with vertical mirroring
const RAM_PROTECTED = 0x00;

// Three switchable windows and the fixed last bank: the banks before the
// last go through $8000-$DFFF three at a time, and the final group is put
// right below $E000 so that it and the fixed bank come in one read.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x4000, 0x80000));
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

// Eight 1 KiB banks per 8 KiB read.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x40000));
    for (local kib = 0; kib < chr_size / 0x400; kib += 8) {
        local args = [this, d];
        foreach (i, address in CHR_REGISTERS)
            args.extend([address, kib + i]);
        cpu_write.acall(args);
        ppu_read(d, 0x0000, 0x2000);
    }
}

// 8 KiB at $6000. Reads answer whatever $E000 says; writes need bit 7, which
// is set for the job and cleared afterwards, as games leave it.
function ram_dump(d, ram_size, unused)
{
    require_size("save RAM", ram_size, [0x2000]);
    cpu_write(d, CONTROL, RAM_WRITABLE);
    ram_read_write(d, 0x6000, ram_size);
    cpu_write(d, CONTROL, RAM_PROTECTED);
}
