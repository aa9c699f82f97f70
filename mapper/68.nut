// Sunsoft-4 (iNES mapper 68): After Burner, Maharaja, Nantettatte!! Baseball.
// Written from the public wiki page on iNES Mapper 068.
//
// $F000: bits 0-3 the 16 KiB PRG bank at $8000 (256 KiB), bit 4 the PRG
// RAM enable; $C000-$FFFF holds the last bank. $8000, $9000, $A000, $B000:
// 2 KiB CHR banks for PPU $0000-$1FFF (256 KiB). $C000-$E000 are the ROM
// nametables and mirroring, which a dump does not need. No bus conflicts.
//
// Save RAM: 8 KiB at $6000, enabled for the job and disabled again
// afterwards. Nantettatte!! Baseball's external ROM cartridge (behind a
// licensing timer) is not reached: the dump holds the internal ROM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
    ram = [0x2000]
};

const BOARD = "Sunsoft-4";
const PRG = 0xF000;
const RAM_ENABLE = 0x10;

include("lib/sizes.nut");
include("lib/prg_16k_register.nut");

// The four 2 KiB registers reach 8 KiB per batch.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x40000));
    for (local bank = 0; bank < chr_size / 0x800; bank += 4) {
        cpu_write(d, 0x8000, bank, 0x9000, bank + 1, 0xA000, bank + 2, 0xB000, bank + 3);
        ppu_read(d, 0x0000, 0x2000);
    }
}

// Reads in a RAM read job, writes in a RAM write job.
function ram_dump(d, ram_size, unused)
{
    require_size("save RAM", ram_size, [0x2000]);
    cpu_write(d, PRG, RAM_ENABLE);
    ram_read_write(d, 0x6000, ram_size);
    cpu_write(d, PRG, 0);
}
