// Mapper 78: Irem's Holy Diver (NES 2.0 submapper 3) and Jaleco's Uchuusen
// - Cosmo Carrier (submapper 1). Written from the public wiki pages on iNES
// Mapper 078 and on bus conflicts.
//
// One latch in $8000-$FFFF, CCCC MPPP: PPP the 16 KiB PRG bank at $8000
// (128 KiB), CCCC the 8 KiB CHR bank (128 KiB), M the mirroring, whose
// meaning is all that tells the two boards apart: the dump is the same on
// both. $C000-$FFFF holds the last PRG bank. No RAM.
//
// Bus conflicts: the latch gets the written value ANDed with the ROM byte
// at the address, so every value goes where the ROM byte has all of its
// bits set, found with cpu_peek. The writes go to the fixed last bank,
// whose bytes are looked at once, as far as a search needs, and serve every
// switch. A PRG switch writes 0 in the CHR bits and a CHR switch 0 in the
// PRG bits: the other half means nothing to the bank being read.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000],
    chr = [0x2000, 0x4000, 0x8000, 0x10000, 0x20000],
    ram = []
};

const BOARD = "Mapper 78";

function require_size(what, size, allowed)
{
    foreach (ok in allowed)
        if (size == ok)
            return;
    local text = "";
    foreach (ok in allowed)
        text += (text == "" ? "" : ", ") + (ok / 1024) + " KiB";
    throw BOARD + " " + what + " is " + text + "; " + size + " bytes was asked for";
}

// Sizes from `smallest` up to `largest`, doubling.
function sizes(smallest, largest)
{
    local list = [];
    for (local size = smallest; size <= largest; size *= 2)
        list.push(size);
    return list;
}

// ---- finding where to write the latch ----------------------------------

const PIECE = 0x200;  // looked at per cpu_peek: one sector of the device's window

// One stretch of the PRG ROM under the latch, learnt a piece at a time and
// only as far as a search needs: at[b] is the first address seen holding
// byte b.
class RomUnderLatch
{
    constructor(first, limit)
    {
        next = first;
        end = limit;
        at = array(256, null);
    }

    // An address whose byte has every bit of `value` set, where writing
    // `value` leaves exactly `value` in the latch; null when the stretch has
    // none.
    function spot_for(d, value)
    {
        while (true) {
            local found = seen(value);
            if (found != null || next >= end)
                return found;
            local bytes = cpu_peek(d, next, PIECE);
            foreach (i, byte in bytes)
                if (at[byte] == null)
                    at[byte] = next + i;
            next += PIECE;
        }
    }

    // The value itself first, as in a game's table of bank numbers, then
    // the bytes with more bits set, 0xFF first.
    function seen(value)
    {
        if (at[value] != null)
            return at[value];
        for (local byte = 0xFF; byte > value; byte--)
            if ((byte & value) == value && at[byte] != null)
                return at[byte];
        return null;
    }

    next = 0;
    end = 0;
    at = null;
}

function hex(value)
{
    local digits = "0123456789ABCDEF";
    return "0x" + digits[(value >> 4) & 0x0F].tochar() + digits[value & 0x0F].tochar();
}

rom_under_latch <- RomUnderLatch(0xC000, 0x10000);

function latch(d, value, what)
{
    local at = rom_under_latch.spot_for(d, value);
    if (at == null)
        throw BOARD + " " + what + ": no byte of the ROM at $C000-$FFFF has every bit of " + hex(value) +
            " set, so a write of it there would select another bank";
    cpu_write(d, at, value);
}

// The last switchable bank is read on with the fixed one after it.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x20000));
    local switchable = prg_size / 0x4000 - 1;
    for (local bank = 0; bank < switchable; bank++) {
        latch(d, bank, "PRG bank " + bank);
        cpu_read(d, 0x8000, bank + 1 == switchable ? 0x8000 : 0x4000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x20000));
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        latch(d, bank << 4, "CHR bank " + bank);
        ppu_read(d, 0x0000, 0x2000);
    }
}
