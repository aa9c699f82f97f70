// Namco 129 and Namco 163 boards (iNES mapper 19). Written from the public
// wiki pages on iNES Mapper 019 and the Namco 163.
//
// Both chips decode their registers on $800-byte ranges:
//   $8000-$B800  eight 1 KiB CHR banks for PPU $0000-$1FFF. Numbers $E0-$FF
//                show the console's nametable RAM instead, unless $E800
//                bit 6 (PPU $0000-$0FFF) or bit 7 ($1000-$1FFF) is set
//   $E000        8 KiB PRG bank at $8000 (bits 0-5; bit 6 mutes the sound)
//   $E800        8 KiB PRG bank at $A000 (bits 0-5), and the two bits above
//   $F000        8 KiB PRG bank at $C000 (bits 0-5)
//   $F800        save RAM write protection: writes reach $6000-$7FFF only
//                while bits 4-7 hold 0100, and not the 2 KiB quarters whose
//                bit 0-3 is set. Bits 0-7 also address the internal RAM.
// $E000-$FFFF always holds the last 8 KiB of PRG. No bus conflicts.
//
// Save RAM: the 8 KiB at $6000, read whatever the protection says. The
// chips' own 128 bytes are the sound RAM; the few games without save RAM
// that keep their saves there on a battery are out of reach, as a save is
// at least 8 KiB.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
    ram = [0x2000]
};

const PRG_8000 = 0xE000;
const PRG_A000 = 0xE800;
const PRG_C000 = 0xF000;
const RAM_PROTECT = 0xF800;

const CHR_NUMBERS_ALL_ROM = 0xC0;  // in PRG_A000: $E0-$FF are CHR too

const RAM_WRITABLE = 0x40;   // key 0100, no quarter protected
const RAM_PROTECTED = 0x00;  // wrong key: every write refused

const BOARD = "Namco 163";

include("lib/sizes.nut");
include("lib/namco_163_prg.nut");

// Eight 1 KiB registers per 8 KiB, with $E800 in the first batch so that
// numbers $E0-$FF of a 256 KiB CHR ROM come from the ROM as well; nothing
// writes $E800 again during the CHR dump.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x40000));
    for (local kib = 0; kib < chr_size / 0x400; kib += 8) {
        local pairs = [this, d];
        if (kib == 0)
            pairs.extend([PRG_A000, CHR_NUMBERS_ALL_ROM]);
        pairs.extend([0x8000, kib, 0x8800, kib + 1, 0x9000, kib + 2, 0x9800, kib + 3,
                      0xA000, kib + 4, 0xA800, kib + 5, 0xB000, kib + 6, 0xB800, kib + 7]);
        cpu_write.acall(pairs);
        ppu_read(d, 0x0000, 0x2000);
    }
}

// Reads in a RAM read job, writes in a RAM write job. The RAM is protected
// again afterwards, as games leave it.
function ram_dump(d, ram_size, unused)
{
    require_size("save RAM", ram_size, [0x2000]);
    cpu_write(d, RAM_PROTECT, RAM_WRITABLE);
    ram_read_write(d, 0x6000, ram_size);
    cpu_write(d, RAM_PROTECT, RAM_PROTECTED);
}
