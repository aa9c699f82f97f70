// Bus conflicts of the discrete-latch boards. The latch answers a write
// anywhere in its range, but the PRG ROM drives the data bus during that
// write as well, so the latch gets the written value ANDed with the ROM byte
// at the address. A value is therefore written where the ROM byte has every
// one of its bits set; RomUnderLatch finds such a place with cpu_peek, since
// no address holds the same byte on every cartridge.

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
