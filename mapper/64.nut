// Tengen RAMBO-1 (iNES mapper 64), board 800032: Klax, Shinobi, Skull and
// Crossbones, Rolling Thunder. Written from the public wiki page on the
// RAMBO-1.
//
//   $8000 bank select  bits 0-3: which of R0-R9, RF the next $8001 write
//                      loads; bit 5 K (1 KiB CHR mode), bit 6 PRG mode,
//                      bit 7 CHR A12 inversion
//   $8001 bank data
// PRG, 8 KiB banks, in mode 0: R6 at $8000, R7 at $A000, RF at $C000; the
// last bank at $E000. CHR with K and inversion clear: R0 and R1 are 2 KiB
// banks at PPU $0000 and $0800 (1 KiB units). Up to 256 KiB PRG and CHR; no
// RAM, no bus conflicts. The registers power up unspecified, so every
// select write sets the modes too.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
    ram = []
};

const BOARD = "RAMBO-1";
const SELECT = 0x8000;
const DATA = 0x8001;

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

// The two 2 KiB registers reach 4 KiB with four writes.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x40000));
    for (local kib = 0; kib < chr_size / 0x400; kib += 4) {
        cpu_write(d, SELECT, 0, DATA, kib, SELECT, 1, DATA, kib + 2);
        ppu_read(d, 0x0000, 0x1000);
    }
}
