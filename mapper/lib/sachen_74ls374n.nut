// The Sachen eight-register chip marked "74LS374N" (mappers 150 and 243):
// banking and dump. Each board's script gives BOARD, SIZES, its largest CHR
// ROM (CHR_LARGEST) and where the 8 KiB CHR bank number's bits go
// (CHR_FIELDS: one [register, lowest bank bit, mask] per register, written
// in that order).
//
// Two ports: $4100 takes a register number (0-7), $4101 three data bits for
// it. They answer on A15-A14 = 01 with A8 set and A0 telling them apart;
// below $8000 there are no bus conflicts. R5 bits 0-1 are the 32 KiB PRG
// bank at $8000-$FFFF (128 KiB), R7 the mirroring, left alone. No save RAM.

const INDEX = 0x4100;
const DATA = 0x4101;

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x20000));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        cpu_write(d, INDEX, 5, DATA, bank);
        cpu_read(d, 0x8000, 0x8000);
    }
}

// Every register of the bank number in one batch per 8 KiB.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, CHR_LARGEST));
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        local writes = [this, d];
        foreach (field in CHR_FIELDS)
            writes.extend([INDEX, field[0], DATA, (bank >> field[1]) & field[2]]);
        cpu_write.acall(writes);
        ppu_read(d, 0x0000, 0x2000);
    }
}
