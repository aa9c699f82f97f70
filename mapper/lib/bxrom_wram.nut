// Oversize BNROM boards with 8 KiB of WRAM at $6000-$7FFF, always enabled,
// and CHR RAM (mappers 177 and 241): a latch written anywhere in
// $8000-$FFFF selects the 32 KiB PRG bank, with the ROM off the bus
// meanwhile (no bus conflicts). Each board's script gives BOARD, SIZES, its
// largest PRG ROM (PRG_LARGEST) and whether the latch also banks the WRAM
// (WRAM_BANKED: then the RAM job selects WRAM bank 0 first).

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, PRG_LARGEST));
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
    if (WRAM_BANKED)
        cpu_write(d, 0x8000, 0x00);
    ram_read_write(d, 0x6000, ram_size);
}
