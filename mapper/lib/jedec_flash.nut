// The command cycles of the 39SF010A/020A/040 flash chips (JEDEC-style: two
// unlock cycles, then the command), shared by the rewritable boards' scripts.
// Each script gives the CPU addresses at which the PRG chip sees 5555 and
// 2AAA in the bank it maps for them (PRG_UNLOCK_1, PRG_UNLOCK_2) and the PPU
// addresses of the CHR chip's (CHR_UNLOCK_1, CHR_UNLOCK_2).

// The device programs every byte with these unlock cycles.
function tell_device_unlock_addresses(d)
{
    flash_configure(d, PRG_UNLOCK_1, PRG_UNLOCK_2, CHR_UNLOCK_1, CHR_UNLOCK_2);
}

// The PRG chip's codes through its product-id mode (maker at an even
// address, device at the next odd one, read at `at`); the reset command is
// written at `reset_at`, an address of the chip in the mapped bank.
function prg_chip_codes(d, reset_at, at)
{
    cpu_write_flash(d, reset_at, 0xF0, PRG_UNLOCK_1, 0xAA, PRG_UNLOCK_2, 0x55, PRG_UNLOCK_1, 0x90);
    local codes = cpu_peek(d, at, 2);
    cpu_write_flash(d, reset_at, 0xF0);
    return codes;
}

// The CHR chip's codes, the same way on the PPU bus at $0000.
function chr_chip_codes(d)
{
    ppu_write(d, 0x0000, 0xF0, CHR_UNLOCK_1, 0xAA, CHR_UNLOCK_2, 0x55, CHR_UNLOCK_1, 0x90);
    local codes = ppu_peek(d, 0x0000, 2);
    ppu_write(d, 0x0000, 0xF0);
    return codes;
}

// Chip erase. The reset (F0) comes first: a chip left in product-id mode
// would ignore the erase.
function erase_prg_chip(d, reset_at)
{
    cpu_write_flash(d, reset_at, 0xF0,
                    PRG_UNLOCK_1, 0xAA, PRG_UNLOCK_2, 0x55, PRG_UNLOCK_1, 0x80,
                    PRG_UNLOCK_1, 0xAA, PRG_UNLOCK_2, 0x55, PRG_UNLOCK_1, 0x10);
}

function erase_chr_chip(d)
{
    ppu_write(d, 0x0000, 0xF0,
              CHR_UNLOCK_1, 0xAA, CHR_UNLOCK_2, 0x55, CHR_UNLOCK_1, 0x80,
              CHR_UNLOCK_1, 0xAA, CHR_UNLOCK_2, 0x55, CHR_UNLOCK_1, 0x10);
}
