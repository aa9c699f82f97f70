// Hengge Dianzi's BxROM variant (iNES mapper 177): oversize BNROM without bus
// conflicts, with switchable mirroring and banked, battery-backed WRAM.
//
// Written from the public wiki page on iNES Mapper 177.
//
// One latch in $8000-$FFFF: bits 0-4 the 32 KiB PRG bank (1 MiB), bit 5
// mirroring, bits 6-7 the 8 KiB WRAM bank at $6000-$7FFF. CHR is 8 KiB of
// RAM. The WRAM is always enabled; the dump writes WRAM bank 0 with each PRG
// bank, which changes nothing it reads.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000],
    chr = [0, 0x2000],
    ram = [0x2000]
};

include("lib/sizes.nut");

function require_size(what, size, allowed)
{
    require_size_of("Hengge BxROM (mapper 177)", what, size, allowed);
}

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x100000));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        cpu_write(d, 0x8000, bank);
        cpu_read(d, 0x8000, 0x8000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, [0x2000]);
    ppu_read(d, 0x0000, chr_size);
}

// 8 KiB, WRAM bank 0 (the latch's bits 6-7 clear).
function ram_dump(d, ram_size, unused)
{
    require_size("save RAM", ram_size, [0x2000]);
    cpu_write(d, 0x8000, 0x00);
    ram_read_write(d, 0x6000, ram_size);
}
