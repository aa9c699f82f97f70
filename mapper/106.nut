// The discrete Super Mario Bros. 3 bootleg board (iNES mapper 106): Super
// Chaoji Sandai. Written from the public wiki page on iNES Mapper 106.
//
// Two 128 KiB PRG ROMs, the second's banks 16-31 in the image. $8009 and
// $800A (bank and ROM bit) reach every bank at $A000 and $C000; $8008 and
// $800B reach only the second ROM, at $8000 and $E000. So the first ROM is
// read 16 KiB a batch through the middle windows, the second 32 KiB a batch
// through all four. CHR: eight one-write 1 KiB registers ($8000-$8007; the
// first four force bit 0, as their pairs have it anyway), 8 KiB a batch.
// Its 8 KiB of RAM at $6000 has no battery and is not offered.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x40000],
    chr = [0x2000, 0x4000, 0x8000, 0x10000, 0x20000],
    ram = []
};

const BOARD = "SMB3 bootleg (mapper 106)";

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, [0x40000]);
    for (local bank = 0; bank < 16; bank += 2) {
        cpu_write(d, 0x8009, bank, 0x800A, bank + 1);
        cpu_read(d, 0xA000, 0x4000);
    }
    for (local bank = 16; bank < 32; bank += 4) {
        cpu_write(d, 0x8008, bank - 16, 0x8009, bank + 1, 0x800A, bank + 2, 0x800B, bank + 3 - 16);
        cpu_read(d, 0x8000, 0x8000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x20000));
    for (local kib = 0; kib < chr_size / 0x400; kib += 8) {
        local writes = [this, d];
        for (local i = 0; i < 8; i++)
            writes.extend([0x8000 + i, kib + i]);
        cpu_write.acall(writes);
        ppu_read(d, 0x0000, 0x2000);
    }
}
