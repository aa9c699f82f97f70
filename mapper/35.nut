// J.Y. Company ASIC with 8 KiB of WRAM at $6000 (iNES mapper 35): the
// mapper 209 chip and banking, plus the RAM, which $D000 bit 7 clear maps at
// $6000-$7FFF (set, $6000 shows PRG ROM instead).
//
// Written from the public wiki page on the J.Y. Company ASIC (iNES Mappers
// 035, 090, 209 and 211).

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x200000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x200000],
    ram = [0x2000]
};

// PRG: 32 KiB mode with the last window switchable ($D000 = $04), so $8003
// picks any of the sixteen 32 KiB banks of the 512 KiB outer bank and $D003
// bits 1-2 pick the outer bank: 32 KiB per switch, up to 2 MiB.
// CHR: 8 KiB mode (also $D000 = $04), $9000/$A000 the low and high byte of
// the 8 KiB bank. $D003 bit 5 set masks that number to 512 KiB and bits 3-4
// pick the 512 KiB outer CHR bank: 8 KiB per switch, up to 2 MiB.
// Every register is written with A11 clear: the chip ignores $8800-$8FFF,
// $9800-$9FFF, $A800-$AFFF and $D800-$DFFF. $D000 bit 7 stays clear so that
// $6000 is left to the WRAM on boards that have it.

const MODE = 0xD000;
const OUTER = 0xD003;
const PRG_LAST = 0x8003;
const CHR_LOW = 0x9000;
const CHR_HIGH = 0xA000;

const MODE_32K_8K = 0x04;  // PRG 32 KiB, last window switchable; CHR 8 KiB
const CHR_512K = 0x20;     // $D003 bit 5: inner CHR bank numbers reach 512 KiB

include("lib/sizes.nut");

function require_size(what, size, allowed)
{
    require_size_of("J.Y. Company ASIC", what, size, allowed);
}

function powers_of_two(from, to)
{
    local sizes = [];
    for (local size = from; size <= to; size *= 2)
        sizes.append(size);
    return sizes;
}

// Set by the first PRG switch; globals live for one job only.
dump_mode_set <- false;

// The mode goes with the first switch, the outer bank with the first and
// then once per 512 KiB; nothing else writes them during the dump.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, powers_of_two(0x8000, 0x200000));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        if (bank == 0) {
            cpu_write(d, MODE, MODE_32K_8K, OUTER, 0, PRG_LAST, 0);
            dump_mode_set = true;
        } else if ((bank & 0x0F) == 0)
            cpu_write(d, OUTER, (bank >> 4) << 1, PRG_LAST, 0);
        else
            cpu_write(d, PRG_LAST, bank & 0x0F);
        cpu_read(d, 0x8000, 0x8000);
    }
}

// The high byte (always 0 below the 512 KiB mask) goes with the first
// switch, the outer bank with the first and then once per 512 KiB; the mode
// too, unless the PRG dump set it.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, powers_of_two(0x2000, 0x200000));
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        if (bank == 0 && !dump_mode_set)
            cpu_write(d, MODE, MODE_32K_8K, OUTER, CHR_512K, CHR_LOW, 0, CHR_HIGH, 0);
        else if (bank == 0)
            cpu_write(d, OUTER, CHR_512K, CHR_LOW, 0, CHR_HIGH, 0);
        else if ((bank & 0x3F) == 0)
            cpu_write(d, OUTER, CHR_512K | (bank >> 6) << 3, CHR_LOW, 0);
        else
            cpu_write(d, CHR_LOW, bank & 0x3F);
        ppu_read(d, 0x0000, 0x2000);
    }
}

// The WRAM answers at $6000 only while $D000 bit 7 is clear; set it to the
// dump's mode, which keeps the bit clear, before touching it.
function ram_dump(d, ram_size, unused)
{
    require_size("WRAM", ram_size, [0x2000]);
    cpu_write(d, MODE, MODE_32K_8K);
    ram_read_write(d, 0x6000, ram_size);
}
