// UNL-KOF97 (NES 2.0 mapper 263): Rex Soft's The King of Fighters '97 and
// Boogerman II. Written from the public wiki page on NES 2.0 Mapper 263,
// and MMC3.
//
// An MMC3 clone with its register lines wired apart: A12 is the MMC3's A0,
// so bank select is $8000 and bank data $9000, and written bits 5, 2, 1, 0
// reach the MMC3 as bits 1, 5, 0, 2; every value goes through scrambled().
// Otherwise as an MMC3 board dumps: R6/R7 reach 16 KiB per batch below the
// fixed last 16 KiB, R0/R1 4 KiB of CHR. No RAM, no bus conflicts.
//
// Mapper numbers past 255 need an NES 2.0 header, which the dump writes.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    chr = [0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
    ram = []
};

const BOARD = "KOF97 MMC3 clone (mapper 263)";
const SELECT = 0x8000;
const DATA = 0x9000;

include("lib/sizes.nut");

// The byte to write for the MMC3 to see `value`.
function scrambled(value)
{
    return (value & 0xD8) | ((value >> 1) & 1) << 5 | ((value >> 5) & 1) << 2 | (value & 1) << 1 | ((value >> 2) & 1);
}

// Register `r` (bank select bits 6-7 clear) loaded with `bank`.
function load(r, bank)
{
    return [SELECT, scrambled(r), DATA, scrambled(bank)];
}

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x80000));
    for (local bank = 0; bank < prg_size / 0x2000 - 2; bank += 2) {
        local writes = [this, d];
        writes.extend(load(6, bank));
        writes.extend(load(7, bank + 1));
        cpu_write.acall(writes);
        cpu_read(d, 0x8000, 0x4000);
    }
    cpu_read(d, 0xC000, 0x4000);
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x40000));
    for (local kib = 0; kib < chr_size / 0x400; kib += 4) {
        local writes = [this, d];
        writes.extend(load(0, kib));
        writes.extend(load(1, kib + 2));
        cpu_write.acall(writes);
        ppu_read(d, 0x0000, 0x1000);
    }
}
