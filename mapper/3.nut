// CNROM (iNES mapper 3): discrete latch selecting the 8 KiB CHR bank.
//
// Written from the public wiki pages on CNROM and on bus conflicts.
//
// PRG is 16 or 32 KiB at $8000-$FFFF, unbanked as on NROM (16 KiB shows at
// both $8000 and $C000). The latch selects the 8 KiB CHR bank at PPU
// $0000-$1FFF: CNROM wires 2 bits (32 KiB); the mapper allows up to 8 bits
// (2 MiB). Boards whose CHR ROM takes latch bits 0-1 as chip selects (copy
// protection, mapper 185) have a script of their own.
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
// Nothing switches the PRG, so the ROM under the writes is the same for
// every CHR bank: its bytes are looked at once, as far as a search needs,
// and serve every switch. Bits above the bank number are written 0 and
// need nothing from the ROM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x4000, 0x8000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x200000],
    ram = []
};

const BOARD = "CNROM";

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

// All of the PRG, which no write switches.
rom_under_latch <- RomUnderLatch(0x8000, 0x10000);

function latch(d, value, what)
{
    local at = rom_under_latch.spot_for(d, value);
    if (at == null)
        throw BOARD + " " + what + ": no byte of the ROM at $8000-$FFFF has every bit of " + hex(value) +
            " set, so a write of it there would select another bank";
    cpu_write(d, at, value);
}

// A 16 KiB PRG is read at $C000, where the CPU finds its vectors.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, [0x4000, 0x8000]);
    cpu_read(d, prg_size == 0x4000 ? 0xC000 : 0x8000, prg_size);
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x200000));
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        latch(d, bank, "CHR bank " + bank);
        ppu_read(d, 0x0000, 0x2000);
    }
}
