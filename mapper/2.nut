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
include("lib/fixed_bank_latch.nut");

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
// latch mode (lib/bank_latch_flash.nut).
//
// The device's first unlock address is $9555, chip 5555 only with an odd
// bank, and not $D555: firmware without the mode then meets chip 1555 there
// whenever the script left an even bank in the latch, and programs nothing
// at all, where with $D555 it would program every bank's bytes into bank 0.

const LATCH = 0xC000;
const UNLOCK_1 = 0xD555;            // chip 5555 in the fixed bank
const UNLOCK_2 = 0xAAAA;            // chip 2AAA, with an even bank
const DEVICE_UNLOCK_1 = 0x9555;     // chip 5555, with an odd bank
const LATCH_FOR_UNLOCKS = 0x0001;  // bank 1 before DEVICE_UNLOCK_1, 0 before UNLOCK_2

include("lib/bank_latch_flash.nut");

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

// One byte without the bank latch mode: the command's three cycles leave
// 0xA0's bank bits, bank 0, in the latch; a write without the flash write
// enable puts the byte's bank there, which the chip does not see; then the
// data cycle.
function program_byte(d, bank, address, byte)
{
    send_command(d, 0xA0);
    cpu_write(d, LATCH, bank);
    cpu_write_flash(d, address, byte);
}
