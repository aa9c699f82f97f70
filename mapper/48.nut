// Taito TC0190FMC boards with a PAL16R4, and the TC0690 that does the same
// (iNES mapper 48). Written from the public wiki pages on iNES Mapper 048
// and iNES Mapper 033.
//
// The TC0190FMC's banking, with the registers decoded on A15-A13 and A1-A0:
//   $8000  8 KiB PRG bank at $8000 (bits 0-5)
//   $8001  8 KiB PRG bank at $A000
//   $8002  2 KiB CHR bank at $0000 and $8003 at $0800, in 2 KiB units
//   $A000-$A003  1 KiB CHR banks at $1000-$1C00
//   $C000-$C003  IRQ counter, $E000 mirroring (left alone)
// $C000-$FFFF is the last 16 KiB. No save RAM, no bus conflicts.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
    ram = []
};

const BOARD = "Taito TC0190FMC+PAL16R4";
const PRG_8000_EXTRA = 0x00;  // $8000 holds nothing but the bank here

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

// Two banks at $8000-$BFFF per switch, the last 16 KiB fixed at $C000: the
// last four banks are read in one go, $8000/$8001 holding the two below the
// fixed ones.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x80000));
    local banks = prg_size / 0x2000;
    for (local bank = 0; bank < banks - 4; bank += 2) {
        cpu_write(d, 0x8000, PRG_8000_EXTRA | bank, 0x8001, bank + 1);
        cpu_read(d, 0x8000, 0x4000);
    }
    cpu_write(d, 0x8000, PRG_8000_EXTRA | (banks - 4), 0x8001, banks - 3);
    cpu_read(d, 0x8000, 0x8000);
}

// $8002/$8003 are 2 KiB banks numbered in 2 KiB units, $A000-$A003 1 KiB
// banks: six writes and 8 KiB per read.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x40000));
    for (local kib = 0; kib < chr_size / 0x400; kib += 8) {
        cpu_write(d, 0x8002, kib / 2, 0x8003, kib / 2 + 1,
                  0xA000, kib + 4, 0xA001, kib + 5, 0xA002, kib + 6, 0xA003, kib + 7);
        ppu_read(d, 0x0000, 0x2000);
    }
}
