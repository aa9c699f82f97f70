// Dongda PEC-9588 and Yancheng cy2000-3 (iNES mapper 164): Final Fantasy V,
// Da Hua Xi You, Chibi Maruko-chan, Dark Seed. Written from the public wiki
// page on iNES Mapper 164.
//
// Registers at $5000-$53FF (mask $FF00), up to 2 MiB of PRG:
//   $5000  bit 4 set: BxROM mode, bits 0-3 the 32 KiB bank (PRG A18-A15);
//          bit 7 (1 bpp video) clear
//   $5100  bits 0-1: PRG A20-A19
// One write per 32 KiB, $5100 again per 512 KiB. CHR is 8 KiB of RAM. The
// games save to a 512-byte serial EEPROM (93C66 on $5200/$5500), which is
// not offered; the 2 KiB of PRG RAM some have is not battery-backed.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x200000],
    chr = [0, 0x2000],
    ram = []
};

const BOARD = "PEC-9588";

const PRG_LOW = 0x5000;
const PRG_HIGH = 0x5100;
const BXROM = 0x10;

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x200000));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        if (bank % 16 == 0)
            cpu_write(d, PRG_HIGH, bank >> 4, PRG_LOW, BXROM | bank & 0x0F);
        else
            cpu_write(d, PRG_LOW, BXROM | bank & 0x0F);
        cpu_read(d, 0x8000, 0x8000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, [0x2000]);
    ppu_read(d, 0x0000, chr_size);
}
