// Jaleco's GNROM-like boards with their one register below $8000 (mappers
// 140 and 86): bits 4-5 the 32 KiB PRG bank (128 KiB), the 8 KiB CHR bank
// on bits that each board gives. Below $8000 the PRG ROM stays off the bus:
// no bus conflicts. Each board's script gives BOARD, SIZES, REGISTER, its
// largest CHR ROM (CHR_LARGEST) and the register bit of each CHR bank bit,
// lowest first (CHR_BITS).

include("lib/sizes.nut");

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x20000));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        cpu_write(d, REGISTER, bank << 4);
        cpu_read(d, 0x8000, 0x8000);
    }
}

// The register value that selects CHR bank `bank`.
function chr_value(bank)
{
    local value = 0;
    foreach (i, bit in CHR_BITS)
        value = value | ((bank >> i) & 1) << bit;
    return value;
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, CHR_LARGEST));
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        cpu_write(d, REGISTER, chr_value(bank));
        ppu_read(d, 0x0000, 0x2000);
    }
}
