// Kasheng's H2288 (iNES mapper 123): Mortal Kombat 3 (Hummer Team),
// Earthworm Jim 2 (Shin-Shin). Written from the public wiki pages on iNES
// Mapper 123 and the MMC3.
//
// An MMC3 clone with its $8000 index scrambled (index 0 is register 0,
// index 2 register 1), and at $5800 (mask $F800) an NROM register over the
// MMC3's PRG: bit 6 applies it, bit 1 makes it 32 KiB, bits 5, 2, 4 and 0
// are the 16 KiB bank's bits 3-0. PRG is read 32 KiB per $5800 write; CHR
// through MMC3 registers 0 and 1 (indices 0 and 2; select values below 8
// also clear the CHR inversion), 4 KiB a batch. 256 KiB of PRG and of CHR
// at most; no save RAM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000],
    chr = [0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
    ram = []
};

const BOARD = "Kasheng H2288";
const NROM = 0x5800;
const APPLY = 0x40;
const NROM_256 = 0x02;
const SELECT = 0x8000;
const DATA = 0x8001;

include("lib/sizes.nut");

// The 16 KiB bank number's bits 3-0 sit in bits 5, 2, 4 and 0; bit 0 is
// CPU A14 in 32 KiB mode.
function nrom_value(bank16)
{
    return APPLY | NROM_256 | (bank16 & 8) << 2 | (bank16 & 4) | (bank16 & 2) << 3 | (bank16 & 1);
}

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x40000));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        cpu_write(d, NROM, nrom_value(bank * 2));
        cpu_read(d, 0x8000, 0x8000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x40000));
    for (local kib = 0; kib < chr_size / 0x400; kib += 4) {
        cpu_write(d, SELECT, 0, DATA, kib, SELECT, 2, DATA, kib + 2);
        ppu_read(d, 0x0000, 0x1000);
    }
}
