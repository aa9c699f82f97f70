// GK 47-in-1 and SuperGK 6-in-1 (iNES mapper 57). Written from the public
// wiki page on iNES Mapper 057.
//
// Two registers in $8000-$FFFF, told apart by A11 alone:
//   $8000  CH.. ..AA  C: CHR mode (0: AA are CHR A14-A13), H: CHR A16
//   $8800  PPPO MBbb  PPP: 16 KiB PRG bank, O: 32 KiB mode (bank PPP >> 1),
//                     M: mirroring, B: CHR A15, bb: CHR A14-A13 in NROM mode
// 128 KiB of PRG and of CHR at most; no RAM. The documentation names no bus
// conflicts, and the writes carry the values as they are.
//
// PRG: one $8800 write per 32 KiB in the 32 KiB mode. CHR in the CNROM mode:
// one $8000 write per 8 KiB, with $8800 beside it wherever A15 changes.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000],
    chr = [0x2000, 0x4000, 0x8000, 0x10000, 0x20000],
    ram = []
};

const BOARD = "GK multicart (mapper 57)";
const LOW = 0x8000;
const HIGH = 0x8800;
const PRG_32K = 0x10;

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x20000));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        cpu_write(d, HIGH, (bank << 6) | PRG_32K);
        cpu_read(d, 0x8000, 0x8000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x20000));
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        local low = ((bank >> 3) & 1) << 6 | (bank & 3);
        if (bank % 4 == 0)
            cpu_write(d, HIGH, ((bank >> 2) & 1) << 2 | PRG_32K, LOW, low);
        else
            cpu_write(d, LOW, low);
        ppu_read(d, 0x0000, 0x2000);
    }
}
