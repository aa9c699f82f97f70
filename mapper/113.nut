// The NINA-06 multicarts (iNES mapper 113): six-in-one and similar
// collections of NINA-06 games on one larger board.
// Written from the public wiki pages on iNES Mapper 113 and NINA-003-006.
//
// The NINA-06 register widened to eight bits, written at $4100:
//   bits 3-5  32 KiB PRG bank at $8000-$FFFF (256 KiB)
//   bits 0-2  8 KiB CHR bank at PPU $0000, bit 6 its high bit (128 KiB)
//   bit 7     mirroring, 0 horizontal, 1 vertical
// It answers on A15-A13 = 010 with A8 set, $4100 among them; below $8000 the
// PRG ROM stays off the bus, so there are no bus conflicts. No save RAM.
//
// Every write sets all of it: a PRG switch writes CHR bank 0, a CHR switch
// PRG bank 0, both horizontal mirroring, none of which a dump sees.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000],
    ram = []
};

const BOARD = "NINA-06 multicart";
const REGISTER = 0x4100;

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x40000));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        cpu_write(d, REGISTER, bank << 3);
        cpu_read(d, 0x8000, 0x8000);
    }
}

// The CHR bank's high bit is register bit 6, apart from the other three.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x20000));
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        cpu_write(d, REGISTER, (bank & 0x07) | ((bank & 0x08) << 3));
        ppu_read(d, 0x0000, 0x2000);
    }
}
