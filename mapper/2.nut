// UxROM (iNES mapper 2): UNROM, UOROM and the like, 74161/7432 discrete
// logic, and rewritable UxROM boards with a flash chip.
//
// Written from the public wiki pages on UxROM and on bus conflicts, and the
// 39SF010A/020A/040 flash datasheet.
//
// The latch selects the 16 KiB PRG bank at $8000-$BFFF (UNROM uses 3 bits,
// UOROM 4; the mapper allows 8, 4 MiB); $C000-$FFFF is fixed to the last
// bank. CHR is 8 KiB at PPU $0000, nearly always RAM; a board with CHR ROM
// has it unbanked.
//
// Bus conflicts. The latch answers a write anywhere in $8000-$FFFF, but the
// PRG ROM drives the data bus during that write as well, so the latch gets
// the written value ANDed with the ROM byte at the address. A 0 bit written
// stays 0 whatever the ROM holds; a 1 bit survives only where the ROM byte
// has that bit set. So every value goes to an address whose ROM byte has all
// of its bits set: the value itself (what a game's table of bank numbers
// holds), 0xFF, or any byte in between. The script looks for one with
// cpu_peek, since no address holds the same byte on every cartridge.
//
// The writes go to $C000-$FFFF: the OR gate holds the last bank there
// whatever the latch says, so its bytes are looked at once, as far as a
// search needs, and serve every switch. Bits above the bank number are
// written 0 and need nothing from the ROM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x200000, 0x400000],
    chr = [0, 0x2000],
    ram = []
};

const BOARD = "UxROM";

include("lib/sizes.nut");
include("lib/rom_under_latch.nut");
include("lib/hex.nut");

const PIECE = 0x200;  // looked at per cpu_peek: one sector of the device's window

// ---- finding where to write the latch ----------------------------------

// The fixed last bank, the same under every write.
rom_under_latch <- RomUnderLatch(0xC000, 0x10000);

function latch(d, value, what)
{
    local at = rom_under_latch.spot_for(d, value);
    if (at == null)
        throw BOARD + " " + what + ": no byte of the ROM at $C000-$FFFF has every bit of " + hex(value) +
            " set, so a write of it there would select another bank";
    cpu_write(d, at, value);
}

// The last bank is read where it is fixed, without a latch write.
// A 16 KiB ROM is its own fixed bank: nothing to switch.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x4000, 0x400000));
    local banks = prg_size / 0x4000;
    for (local bank = 0; bank < banks - 1; bank++) {
        latch(d, bank, "PRG bank " + bank);
        cpu_read(d, 0x8000, 0x4000);
    }
    cpu_read(d, 0xC000, 0x4000);
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, [0x2000]);
    ppu_read(d, 0x0000, chr_size);
}

// ---- flash ----------------------------------------------------------------
//
// The rewritable board: a 39SF040 (512 KiB; commands decoded on A14-A0)
// behind a five-bit latch, its /WE the device's flash write enable, its /OE
// off while the CPU writes, so no bus conflicts. The latch takes every write
// to $8000-$FFFF, flash cycles too. Chip A14 is 1 under $C000-$FFFF (the
// fixed bank) and bank bit 0 under $8000-$BFFF: 5555 is $D555 on any bank,
// 2AAA is $AAAA only with an even bank. So the device programs in its bank
// latch mode: flash_configure's third value is the latch's address, the
// fourth the latch's value before the cycle at the first unlock address (low
// byte) and at the second (high byte); before each data cycle the device
// puts back the bank the script wrote last to the latch.
//
// The device's first unlock address is $9555, chip 5555 only with an odd
// bank, and not $D555: firmware without the mode then meets chip 1555 there
// whenever the script left an even bank in the latch, and programs nothing
// at all, where with $D555 it would program every bank's bytes into bank 0.

const LATCH = 0xC000;
const UNLOCK_1 = 0xD555;            // chip 5555 in the fixed bank
const UNLOCK_2 = 0xAAAA;            // chip 2AAA, with an even bank
const MODE_UNLOCK_1 = 0x9555;       // chip 5555, with an odd bank
const LATCH_FOR_UNLOCKS = 0x0001;  // bank 1 before MODE_UNLOCK_1, 0 before UNLOCK_2

function tell_device_unlock_cycles(d)
{
    flash_configure(d, MODE_UNLOCK_1, UNLOCK_2, LATCH, LATCH_FOR_UNLOCKS);
}

// Before the erase, one byte programmed through the bank latch mode proves
// that the device has it. Bank 2 is even, so firmware without the mode
// programs nothing (above), and neither 0 nor 1, so only a device that puts
// the script's bank back before the data cycle programs the byte. With the
// mode the byte loses one bit, and the erase that follows clears it.
const PROOF_BANK = 2;

function prove_latch_mode(d)
{
    cpu_write(d, LATCH, PROOF_BANK);
    prove_bank_latch_mode(d, 0x8000);
}

// A command's cycles in one batch. Each AA at $D555 also puts 0xAA in the
// latch, an even bank, so the $AAAA cycle after it always meets chip 2AAA.
function send_command(d, command)
{
    cpu_write_flash(d, UNLOCK_1, 0xAA, UNLOCK_2, 0x55, UNLOCK_1, command);
}

// Five bank bits: the whole of a 512 KiB chip.
const PRG_REACH = 0x80000;

// The chip's codes through its product-id mode (maker at an even address,
// device at the next odd one, wherever the latch is), then the job's check:
// it names the chip, refuses an image larger than the chip or an unknown
// chip unless the user confirmed, and repeats a smaller image to the chip's
// end, where the board fixes its last bank and the CPU's vectors. The CHR is
// RAM: chr_chip with 0 bytes refuses a file that has CHR.
function check_chips(d)
{
    cpu_write_flash(d, 0xC000, 0xF0);
    send_command(d, 0x90);
    local prg = cpu_peek(d, 0x8000, 2);
    cpu_write_flash(d, 0xC000, 0xF0);
    prg_chip(d, prg[0], prg[1], PRG_REACH);
    chr_chip(d, 0, 0, 0);
}

// A 16 KiB image too: the chip check repeats it to the chip's end.
function cpu_erase(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x4000, 0x80000));
    tell_device_unlock_cycles(d);
    check_chips(d);
    if (!slow_flash(d))
        prove_latch_mode(d);
    // F0 first: a chip left in product-id mode would ignore the erase.
    cpu_write_flash(d, 0xC000, 0xF0, UNLOCK_1, 0xAA, UNLOCK_2, 0x55, UNLOCK_1, 0x80,
                    UNLOCK_1, 0xAA, UNLOCK_2, 0x55, UNLOCK_1, 0x10);
}

// Without the device's bank latch mode (slow_flash): each byte through
// plain CPU writes. The command's three cycles leave 0xA0's bank bits, bank
// 0, in the latch; a write without the flash write enable puts the byte's
// bank there, which the chip does not see; then the data cycle. Erased
// cells hold 0xFF already and are left alone.
function flash_by_cpu_writes(d, prg_size)
{
    for (local bank = 0; bank < prg_size / 0x4000; bank++) {
        for (local offset = 0; offset < 0x4000; offset += PIECE) {
            foreach (i, byte in prg_bytes(d, PIECE)) {
                if (byte == 0xFF)
                    continue;
                send_command(d, 0xA0);
                cpu_write(d, LATCH, bank);
                cpu_write_flash(d, 0x8000 + offset + i, byte);
            }
        }
    }
}

// Every 16 KiB bank through $8000, the last one too: the chip's last bank,
// which the board fixes at $C000, is bank 31 there.
function cpu_flash(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x4000, 0x80000));
    if (slow_flash(d))
        return flash_by_cpu_writes(d, prg_size);
    tell_device_unlock_cycles(d);
    for (local bank = 0; bank < prg_size / 0x4000; bank++) {
        cpu_write(d, LATCH, bank);
        prg_flash(d, 0x8000, 0x4000);
    }
}
