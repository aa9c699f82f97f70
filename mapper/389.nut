// The Caltron 9-in-1 multicart (NES 2.0 mapper 389). Written from the
// public wiki page on NES 2.0 Mapper 389.
//
// Three address latches (the value does not matter, so no bus conflicts):
// $8000-$8FFF takes PRG A18-A15 from A6-A3 and mirroring from A0;
// $9000-$9FFF CHR A17-A15 from A5-A3 and the PRG mode from A1 (0: 32 KiB
// at $8000); $A000-$FFFF CHR A14-A13 from A1-A0 and the UNROM mode's inner
// bank from A3-A2. Up to 512 KiB PRG and 256 KiB CHR; no RAM.
//
// Mapper numbers past 255 need an NES 2.0 header, which the dump writes.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    chr = [0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
    ram = []
};

const BOARD = "Caltron 9-in-1 (mapper 389)";
const OUTER_PRG = 0x8000;
const OUTER_CHR = 0x9000;
const INNER = 0xA000;

include("lib/sizes.nut");

// The 32 KiB mode once, with the first bank; then one write per bank.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x80000));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        if (bank == 0)
            cpu_write(d, OUTER_CHR, 0, OUTER_PRG, 0);
        else
            cpu_write(d, OUTER_PRG | bank << 3, 0);
        cpu_read(d, 0x8000, 0x8000);
    }
}

// The inner bank per 8 KiB, the outer one again per 32 KiB.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x40000));
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        if ((bank & 3) == 0)
            cpu_write(d, OUTER_CHR | (bank >> 2) << 3, 0, INNER | (bank & 3), 0);
        else
            cpu_write(d, INNER | (bank & 3), 0);
        ppu_read(d, 0x0000, 0x2000);
    }
}
