// Daou Infosys DIS23C01 (iNES mapper 156): Metal Force, Buzz and Waldog,
// General's Son, Koko Adventure. Written from the public wiki page on iNES
// Mapper 156.
//
// Registers at exact addresses: $C000-$C003 and $C008-$C00B the low bytes
// of the eight 1 KiB CHR banks, $C004-$C007 and $C00C-$C00F their high
// bytes; $C010 the 16 KiB PRG bank at $8000 ($C000-$FFFF holds the last);
// $C014 the mirroring. 8 KiB of PRG RAM at $6000, always on. No bus
// conflicts.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    ram = [0x2000]
};

const BOARD = "Daou DIS23C01";
const PRG = 0xC010;
LOW <- [0xC000, 0xC001, 0xC002, 0xC003, 0xC008, 0xC009, 0xC00A, 0xC00B];
HIGH <- [0xC004, 0xC005, 0xC006, 0xC007, 0xC00C, 0xC00D, 0xC00E, 0xC00F];

include("lib/sizes.nut");
include("lib/prg_16k_register.nut");

// Eight low bytes per 8 KiB; the eight high bytes, in a batch of their own,
// once per 256 KiB.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x80000));
    for (local kib = 0; kib < chr_size / 0x400; kib += 8) {
        if (kib % 256 == 0) {
            local high = [this, d];
            foreach (reg in HIGH)
                high.extend([reg, kib >> 8]);
            cpu_write.acall(high);
        }
        local low = [this, d];
        foreach (i, reg in LOW)
            low.extend([reg, (kib + i) & 0xFF]);
        cpu_write.acall(low);
        ppu_read(d, 0x0000, 0x2000);
    }
}

function ram_dump(d, ram_size, unused)
{
    require_size("save RAM", ram_size, [0x2000]);
    ram_read_write(d, 0x6000, ram_size);
}
