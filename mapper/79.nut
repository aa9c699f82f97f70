// NINA-03 and NINA-06 (iNES mapper 79).
// Written from the public wiki pages on iNES Mapper 079 and NINA-003-006.
//
// One register, written at $4100: bit 3 selects the 32 KiB PRG bank at
// $8000-$FFFF, bits 0-2 the 8 KiB CHR bank at PPU $0000. The boards hold
// 64 KiB of PRG and 64 KiB of CHR at most. Mirroring is soldered; there is no
// save RAM.
//
// The register answers on A15-A13 = 010 with A8 set ($4100-$41FF, $4300,
// ... $5F00); $4200 is not it, so the address is $4100 exactly. Below $8000
// the PRG ROM stays off the bus during the write: no bus conflicts, the
// value written is the value latched.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x4000, 0x8000, 0x10000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000],
    ram = []
};

const BOARD = "NINA-03/06";
const REGISTER = 0x4100;

include("lib/sizes.nut");

// A PRG switch writes CHR bank 0 along with it, a CHR switch PRG bank 0:
// neither matters to the window being read.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, [0x4000, 0x8000, 0x10000]);
    if (prg_size == 0x4000) {
        // A 16 KiB ROM does not see A14: it fills the window twice and
        // bank 0 and 1 are the same.
        cpu_read(d, 0xC000, 0x4000);
        return;
    }
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        cpu_write(d, REGISTER, bank << 3);
        cpu_read(d, 0x8000, 0x8000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, [0x2000, 0x4000, 0x8000, 0x10000]);
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        cpu_write(d, REGISTER, bank);
        ppu_read(d, 0x0000, 0x2000);
    }
}
