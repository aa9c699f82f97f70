// The Tengen RAMBO-1's banking and dump, shared by its boards (64, and 158,
// which differs only in the nametables a dump never sees).

const BOARD = "RAMBO-1";
const SELECT = 0x8000;
const DATA = 0x8001;

include("lib/sizes.nut");
include("lib/mmc3_chr.nut");

PRG_REGISTERS <- [6, 7, 15];

// Three switchable windows and the fixed last bank: the banks before the
// last go through $8000-$DFFF three at a time, and the final group is put
// right below $E000 so that it and the fixed bank come in one read.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x40000));
    local switchable = prg_size / 0x2000 - 1;
    for (local bank = 0; bank < switchable; bank += 3) {
        local count = switchable - bank < 3 ? switchable - bank : 3;
        local last_group = bank + count == switchable;
        local first_window = last_group ? 3 - count : 0;
        local args = [this, d];
        for (local i = 0; i < count; i++)
            args.extend([SELECT, PRG_REGISTERS[first_window + i], DATA, bank + i]);
        cpu_write.acall(args);
        cpu_read(d, 0x8000 + first_window * 0x2000, (count + (last_group ? 1 : 0)) * 0x2000);
    }
}

