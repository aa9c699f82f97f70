// UNROM 512 (iNES mapper 30): the discrete board that extends UNROM to
// 512 KiB of PRG and 32 KiB of banked CHR RAM, with mask ROM or a flash chip
// that the game itself can rewrite.
//
// Written from the public wiki pages on UNROM 512 and on bus conflicts.
//
// One 8-bit latch, NCCPPPPP: bits 0-4 the 16 KiB PRG bank at $8000-$BFFF
// ($C000-$FFFF is fixed to the last 16 KiB), bits 5-6 the 8 KiB CHR RAM bank,
// bit 7 the screen page of the one-screen wiring. The original build decodes
// it in all of $8000-$FFFF and has bus conflicts; the self-flashable build
// decodes it in $C000-$FFFF only (its $8000-$BFFF writes go to the flash) and
// has none. So the writes go to $C000-$FFFF, which serves both, and, for the
// build with conflicts, where the fixed bank holds a byte with every bit of
// the value set: the fixed bank is the same under every write, so its bytes
// are looked at once, as far as a search needs. Bits 5-7 are written 0 and
// ask nothing of the ROM.
//
// CHR is RAM on these boards: a job with CHR size 0 never calls ppu_dump.
// An image with CHR ROM in its place is read through the same bank bits.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    chr = [0, 0x2000, 0x4000, 0x8000],
    ram = []
};

const BOARD = "UNROM 512";

include("lib/sizes.nut");
include("lib/fixed_bank_latch.nut");

const PRG_BANK_BITS = 0x1F;
const CHR_BANK_SHIFT = 5;

// ---- dump -------------------------------------------------------------

// The last bank is read where it is fixed, without a latch write.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x80000));
    local banks = prg_size / 0x4000;
    for (local bank = 0; bank < banks - 1; bank++) {
        latch(d, bank & PRG_BANK_BITS, "PRG bank " + bank);
        cpu_read(d, 0x8000, 0x4000);
    }
    cpu_read(d, 0xC000, 0x4000);
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x8000));
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        latch(d, bank << CHR_BANK_SHIFT, "CHR bank " + bank);
        ppu_read(d, 0x0000, 0x2000);
    }
}

// ---- flash ----------------------------------------------------------------
//
// The self-flashable build carries a 39SF040 (512 KiB, from its datasheet:
// commands decoded on A14-A0, 4 KiB sectors, ids 0xBF 0xB7) and makes its
// /WE from the CPU's writes to $8000-$BFFF; $C000-$FFFF is the latch alone.
// Chip A14-A18 are the latch's bank bits there, so 5555 is $9555 with the
// latch at 1 and 2AAA is $AAAA with it at 0: the board's documented
// sequence writes $C000 before each cycle. The device does the same for
// every byte it programs in its bank latch mode (lib/bank_latch_flash.nut).
//
// No bus conflicts on this build: the latch is written at $C000 itself.

const LATCH = 0xC000;
const UNLOCK_1 = 0x9555;            // chip 5555, latch 1
const UNLOCK_2 = 0xAAAA;            // chip 2AAA, latch 0
const DEVICE_UNLOCK_1 = 0x9555;     // the same address for the device
const LATCH_FOR_UNLOCKS = 0x0001;  // latch 1 before UNLOCK_1, 0 before UNLOCK_2

include("lib/bank_latch_flash.nut");

// One command: its three cycles, each behind its latch write (six pairs).
function command_pairs(command)
{
    return [LATCH, 1, UNLOCK_1, 0xAA, LATCH, 0, UNLOCK_2, 0x55, LATCH, 1, UNLOCK_1, command];
}

function send_flash(d, pairs)
{
    local args = [this, d];
    args.extend(pairs);
    cpu_write_flash.acall(args);
}

// The five bank bits reach the whole of a 512 KiB chip.
const PRG_REACH = 0x80000;

// The chip's codes through its product-id mode (the latch is 1 after the
// 90 cycle: the maker code at chip 4000, the device code at 4001), then the
// job's check: it names the chip, refuses an image larger than the chip or
// an unknown chip unless the user confirmed, and repeats a smaller image to
// the chip's end, where the board fixes its last bank and the CPU's vectors.
// The CHR is RAM: chr_chip with 0 bytes refuses a file that has CHR.
function check_chips(d)
{
    cpu_write_flash(d, 0x8000, 0xF0);
    send_flash(d, command_pairs(0x90));
    local prg = cpu_peek(d, 0x8000, 2);
    cpu_write_flash(d, 0x8000, 0xF0);
    prg_chip(d, prg[0], prg[1], PRG_REACH);
    chr_chip(d, 0, 0, 0);
}

// One byte without the bank latch mode: the board's own sequence with its
// latch writes and the byte's bank before the data cycle, one batch a byte.
function program_byte(d, bank, address, byte)
{
    cpu_write_flash(d, LATCH, 1, UNLOCK_1, 0xAA, LATCH, 0, UNLOCK_2, 0x55, LATCH, 1,
                    UNLOCK_1, 0xA0, LATCH, bank, address, byte);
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
    cpu_write_flash(d, 0x8000, 0xF0);
    send_flash(d, command_pairs(0x80));
    send_flash(d, command_pairs(0x10));
}
