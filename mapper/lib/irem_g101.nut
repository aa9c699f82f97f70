// The PRG and CHR banking that the Irem G-101 (mapper 32) and the H3001
// (mapper 65) share, and its dump. Each board's script gives BOARD and SIZES.

include("lib/sizes.nut");

// PRG mode (layout) 0, which a 0 written to $9000 selects on both chips, set
// once with the first pair of banks; two switchable banks per batch, the
// last pair read together with the two fixed banks behind it.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x4000, 0x40000));
    local switchable = prg_size / 0x2000 - 2;
    local first = [0x9000, 0];
    for (local bank = 0; bank < switchable; bank += 2) {
        local args = [this, d];
        args.extend(first);
        first = [];
        args.extend([0x8000, bank, 0xA000, bank + 1]);
        cpu_write.acall(args);
        cpu_read(d, 0x8000, bank + 2 == switchable ? 0x8000 : 0x4000);
    }
    if (switchable == 0) {
        cpu_write(d, 0x9000, 0);
        cpu_read(d, 0xC000, 0x4000);
    }
}

// Eight 1 KiB registers: 8 KiB per batch.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x40000));
    for (local bank = 0; bank < chr_size / 0x400; bank += 8) {
        local args = [this, d];
        for (local i = 0; i < 8; i++)
            args.extend([0xB000 + i, bank + i]);
        cpu_write.acall(args);
        ppu_read(d, 0x0000, 0x2000);
    }
}
