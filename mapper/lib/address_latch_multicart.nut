// NROM/CNROM multicarts whose discrete logic latches the address of a write
// to $8000-$FFFF, so the value does not matter and there are no bus
// conflicts: mappers 58, 59 and 212. Up to 128 KiB PRG and 64 KiB CHR; no
// RAM. Each board's script gives BOARD, SIZES and where its latch takes
// each field:
//   PRG_16K_WRITE  the address that selects the 16 KiB mode with bank 0
//   PRG_32K_WRITE  the address that selects the 32 KiB mode with bank 0
//   PRG_32K_SHIFT  the address bit of the 32 KiB bank's lowest bit
//   CHR_SHIFT      the address bit of the 8 KiB CHR bank's lowest bit

include("lib/sizes.nut");

// One write per 32 KiB bank; a 16 KiB board shows its only bank twice.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x4000, 0x20000));
    if (prg_size == 0x4000) {
        cpu_write(d, PRG_16K_WRITE, 0);
        cpu_read(d, 0x8000, prg_size);
        return;
    }
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        cpu_write(d, PRG_32K_WRITE | bank << PRG_32K_SHIFT, 0);
        cpu_read(d, 0x8000, 0x8000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x10000));
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        cpu_write(d, 0x8000 | bank << CHR_SHIFT, 0);
        ppu_read(d, 0x0000, 0x2000);
    }
}
