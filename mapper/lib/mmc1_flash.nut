// The rewritable MMC1 board of mapper 1, after lib/mmc1.nut: a 39SF040
// (512 KiB, commands decoded on A14-A0) wired as SUROM, CHR RAM. Its MMC1 does not see the writes made with the flash
// write enable: they carry 0xAA and 0xA0, whose bit 7 would reset it into
// 16 KiB mode every time. So 32 KiB PRG mode stays as this script sets it,
// CPU A14 is chip A14, and $D555/$AAAA are 5555/2AAA in every 32 KiB bank:
// the device's default unlock addresses. The host's erase wait reads $E000,
// the chip itself in any bank.

const PRG_UNLOCK_1 = 0xD555;
const PRG_UNLOCK_2 = 0xAAAA;
const CHR_UNLOCK_1 = 0x1555;  // unused: the board's CHR is RAM
const CHR_UNLOCK_2 = 0x0AAA;

include("lib/jedec_flash.nut");

// A 16 KiB image is flashed too: the chip check repeats it to the chip's end.
function require_flash_prg(size)
{
    require_size("PRG", size, [0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000]);
}

// 32 KiB bank `bank` at $8000-$FFFF: the 256 KiB half through CHR bank 0
// bit 4 (SUROM's PRG A18) where it changes, then the bank within it.
function map_prg_32k(d, bank)
{
    local pairs = [];
    if (bank % PRG_32K_PER_HALF == 0)
        add_load(pairs, CHR_BANK_0, (bank / PRG_32K_PER_HALF) << 4);
    add_load(pairs, PRG_BANK, (bank % PRG_32K_PER_HALF) << 1);
    send(d, pairs);
}

// SUROM's PRG A18 makes 512 KiB.
const PRG_REACH = 0x80000;

// The chip's codes through its product-id mode (maker at an even address,
// device at the next odd one), then the job's check: it names the chip,
// refuses an image larger than the chip or an unknown chip unless the user
// confirmed, and repeats a smaller image to the chip's end, so that each
// 256 KiB half ends in the game's last bank, where 16 KiB mode fixes $C000.
// The CHR is RAM: chr_chip with 0 bytes refuses a file that has CHR.
function check_chips(d)
{
    local prg = prg_chip_codes(d, 0x8000, 0x8000);
    prg_chip(d, prg[0], prg[1], PRG_REACH);
    chr_chip(d, 0, 0, 0);
}

function cpu_erase(d, prg_size, unused)
{
    require_flash_prg(prg_size);
    reset_and_load_control(d, DUMP_CONTROL_32K);
    map_prg_32k(d, 0);
    tell_device_unlock_addresses(d);
    check_chips(d);
    erase_prg_chip(d, 0x8000);
}

function cpu_flash(d, prg_size, unused)
{
    require_flash_prg(prg_size);
    reset_and_load_control(d, DUMP_CONTROL_32K);
    tell_device_unlock_addresses(d);
    for (local bank = 0; bank < prg_size / PRG_32K_SIZE; bank++) {
        map_prg_32k(d, bank);
        prg_flash(d, 0x8000, PRG_32K_SIZE);
    }
}
