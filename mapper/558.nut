// Yancheng's YC-03-09 and Waixing's compatible board (NES 2.0 mapper 558):
// Pokemon Crystal Edition, Dahua Sanguo, Pet Family, Pet Evolve, Digimon 4,
// Commandos. Written from the public wiki page on NES 2.0 Mapper 558.
//
// One 32 KiB PRG bank at $8000 from $5000 (bits 0-3, PRG A18-A15) and $5100
// (bits 0-1, PRG A20-A19), up to 2 MiB. $5300 = $07 first, as the
// documentation says a dump needs: no D0/D1 swap on the bank writes, and
// PRG A15-A16 from $5000 instead of held high. CHR is 8 KiB of RAM. The
// Waixing build has 8 KiB of battery RAM at $6000, always on; the Yancheng
// build saves to a 93C66 EEPROM, which is not read.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x200000],
    chr = [0],
    ram = [0x2000]
};

const BOARD = "YC-03-09 (mapper 558)";
const PRG_LOW = 0x5000;
const PRG_HIGH = 0x5100;
const MODE = 0x5300;

include("lib/sizes.nut");

// The mode and the high bits with the first bank; the high bits again per
// 512 KiB.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x200000));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        if (bank == 0)
            cpu_write(d, MODE, 0x07, PRG_HIGH, 0, PRG_LOW, 0);
        else if (bank % 16 == 0)
            cpu_write(d, PRG_HIGH, bank >> 4, PRG_LOW, bank & 0x0F);
        else
            cpu_write(d, PRG_LOW, bank & 0x0F);
        cpu_read(d, 0x8000, 0x8000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    throw BOARD + " has CHR RAM only; dump it with a CHR size of 0 (" + chr_size + " bytes was asked for)";
}

function ram_dump(d, ram_size, unused)
{
    require_size("save RAM", ram_size, [0x2000]);
    ram_read_write(d, 0x6000, ram_size);
}
