// BxROM with 8 KiB of WRAM (iNES mapper 241): Hengge Dianzi games and
// educational cartridges.
//
// Written from the public wiki pages on iNES Mapper 241 and 034.
//
// A latch written anywhere in $8000-$FFFF selects the 32 KiB PRG bank; the
// board keeps the ROM off the bus meanwhile (no bus conflicts). CHR is 8 KiB
// of RAM. The WRAM at $6000-$7FFF is always enabled.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x200000],
    chr = [0, 0x2000],
    ram = [0x2000]
};

include("lib/sizes.nut");

function require_size(what, size, allowed)
{
    require_size_of("BxROM with WRAM (mapper 241)", what, size, allowed);
}

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x200000));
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

function ram_dump(d, ram_size, unused)
{
    require_size("save RAM", ram_size, [0x2000]);
    ram_read_write(d, 0x6000, ram_size);
}
