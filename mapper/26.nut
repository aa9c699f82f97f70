// VRC6 boards of iNES mapper 26 (VRC6b, 351949A): the board swaps A0 and
// A1 on their way to the chip, so the chip's register 1 answers at $x002
// and register 2 at $x001; register 3 is $x003 on both. Written from the
// public wiki pages on the VRC6 and on iNES Mappers 024 and 026.
//
// The chip decodes A15-A12 and the two low lines:
//   $8000  16 KiB PRG bank at $8000 (4 bits)
//   $C000  8 KiB PRG bank at $C000 (5 bits); $E000-$FFFF is the last bank
//   $B003  bits 0-1 PPU banking mode (0: eight 1 KiB CHR banks), 2-3
//          mirroring, 4-5 nametable and 2 KiB bank details, 7 PRG RAM enable
//   $D000-$D003, $E000-$E003  CHR registers 0-7, 8 bits
//   $9000-$B002 sound, $F000-$F002 IRQ counter (left alone)
// 8 KiB of PRG RAM at $6000, battery-backed on some boards. No bus
// conflicts.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
    ram = [0x2000]
};

const BOARD = "VRC6";

function require_size(what, size, allowed)
{
    foreach (ok in allowed)
        if (size == ok)
            return;
    local text = "";
    foreach (ok in allowed)
        text += (text == "" ? "" : ", ") + (ok / 1024) + " KiB";
    throw BOARD + " " + what + " is " + text + "; " + size + " bytes was asked for";
}

// Sizes from `smallest` up to `largest`, doubling.
function sizes(smallest, largest)
{
    local list = [];
    for (local size = smallest; size <= largest; size *= 2)
        list.push(size);
    return list;
}

NUMBER_ON_BUS <- [0, 0x2, 0x1, 0x3];  // A0 and A1 swapped

// Where the chip's register `number` (0-3) of a page sits on this board.
function register(page, number)
{
    return page | NUMBER_ON_BUS[number];
}

const PRG_16K = 0x8000;
const PRG_8K = 0xC000;
BANKING <- register(0xB000, 3);

// Banking mode 0 (1 KiB CHR banks), vertical mirroring, PRG RAM off or on.
const MODE_0_RAM_OFF = 0x00;
const MODE_0_RAM_ON = 0x80;

// Both PRG registers in every batch: 24 KiB for two writes. From an even
// 8 KiB bank the 16 KiB bank at $8000 and the next 8 KiB bank at $C000 are
// in order, one read (with the fixed last bank when it follows them); from
// an odd one the 8 KiB bank at $C000 comes first, then the 16 KiB bank at
// $8000, two reads. A 16 KiB board has only the fixed bank and the one
// before it, read at $C000-$FFFF.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x4000, 0x40000));
    local last = prg_size / 0x2000 - 1;  // fixed at $E000
    if (last == 1) {
        cpu_write(d, PRG_8K, 0);
        cpu_read(d, 0xC000, 0x4000);
        return;
    }
    local bank = 0;
    while (bank < last) {
        if (bank % 2 == 1) {
            cpu_write(d, PRG_8K, bank, PRG_16K, (bank + 1) / 2);
            cpu_read(d, 0xC000, 0x2000);
            cpu_read(d, 0x8000, 0x4000);
        } else if (bank + 1 == last) {
            cpu_write(d, PRG_16K, bank / 2);
            cpu_read(d, 0x8000, 0x4000);
            return;
        } else if (bank + 3 == last) {
            cpu_write(d, PRG_16K, bank / 2, PRG_8K, bank + 2);
            cpu_read(d, 0x8000, 0x8000);
            return;
        } else {
            cpu_write(d, PRG_16K, bank / 2, PRG_8K, bank + 2);
            cpu_read(d, 0x8000, 0x6000);
        }
        bank += 3;
    }
    if (bank == last)
        cpu_read(d, 0xE000, 0x2000);
}

// Eight 1 KiB banks per 8 KiB read, in banking mode 0, set with the first
// window's banks.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x40000));
    for (local kib = 0; kib < chr_size / 0x400; kib += 8) {
        local args = [this, d];
        if (kib == 0)
            args.extend([BANKING, MODE_0_RAM_OFF]);
        for (local i = 0; i < 8; i++)
            args.extend([register(i < 4 ? 0xD000 : 0xE000, i & 3), kib + i]);
        cpu_write.acall(args);
        ppu_read(d, 0x0000, 0x2000);
    }
}

// 8 KiB at $6000, answering while $B003 bit 7 is set: on for the job, off
// afterwards, as games leave it.
function ram_dump(d, ram_size, unused)
{
    require_size("save RAM", ram_size, [0x2000]);
    cpu_write(d, BANKING, MODE_0_RAM_ON);
    ram_read_write(d, 0x6000, ram_size);
    cpu_write(d, BANKING, MODE_0_RAM_OFF);
}
