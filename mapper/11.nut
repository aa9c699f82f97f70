// Color Dreams (iNES mapper 11): discrete latch for PRG and CHR.
//
// Written from the public wiki pages on Color Dreams (iNES Mapper 011) and on
// bus conflicts.
//
// A 74LS377 latch: bits 0-1 select the 32 KiB PRG bank at $8000-$FFFF (128
// KiB), bits 4-7 the 8 KiB CHR bank at PPU $0000 (128 KiB). Bits 2-3 drive
// the lockout defeat's charge pump on the original boards and are written
// 0. Mirroring is set by solder pads.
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
// The whole 32 KiB at $8000-$FFFF is the PRG bank that the last write
// selected, so what lies under the next write changes with every PRG switch.
// What the script learns of a bank is kept for the next write from it, and
// the bank mapped is searched a piece at a time, up to the first byte that
// serves. At the start of a job the bank mapped is whatever power-on or the
// last job left, unknown until the first write.
//
// A PRG switch writes 0 in the CHR bits, a CHR switch 0 in the PRG bits:
// the other half means nothing to the bank being read, and 0s ask nothing
// of the ROM byte. So after the first CHR switch the rest are written from
// PRG bank 0, whose bytes are learnt once for all of them.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000],
    ram = []
};

const BOARD = "Color Dreams";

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

mapped <- null;  // the PRG bank at $8000-$FFFF; null while unknown
learnt <- {};    // a RomUnderLatch for each PRG bank written from, by bank

function rom_mapped()
{
    if (mapped == null)
        return RomUnderLatch(0x8000, 0x10000);  // good for one write only
    if (!(mapped in learnt))
        learnt[mapped] <- RomUnderLatch(0x8000, 0x10000);
    return learnt[mapped];
}

function latch(d, value, what)
{
    local at = rom_mapped().spot_for(d, value);
    if (at == null)
        throw BOARD + " " + what + ": no byte of " + (mapped == null ? "the PRG bank mapped" : "PRG bank " + mapped) +
            " at $8000-$FFFF has every bit of " + hex(value) + " set, so a write of it there would select another bank";
    mapped = null;  // until the device has taken the write
    cpu_write(d, at, value);
    mapped = value & 0x03;
}

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x20000));
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        latch(d, bank, "PRG bank " + bank);
        cpu_read(d, 0x8000, 0x8000);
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
