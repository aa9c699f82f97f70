// Irem H3001 (iNES mapper 65): Daiku no Gen San 2, Kaiketsu Yanchamaru 3,
// Spartan X 2. Written from the public wiki page on iNES Mapper 065.
//
// Registers in $8000-$BFFF, decoded with mask $F007:
//   $8000  8 KiB PRG bank at $8000 in layout 0 (at $C000 in layout 1)
//   $9000  bit 7 the PRG layout
//   $A000  8 KiB PRG bank at $A000
//   $B000-$B007  1 KiB CHR banks at PPU $0000-$1C00
// In layout 0 $C000 and $E000 hold the last two banks. $9001 (mirroring)
// and the IRQ registers at $9003-$9006 are left alone. Up to 256 KiB PRG
// and 256 KiB CHR; no RAM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
    ram = []
};

const BOARD = "Irem H3001";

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

// Layout 0 once, with the first pair of banks; two switchable banks per
// batch, the last pair read together with the two fixed banks behind it.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x4000, 0x40000));
    local switchable = prg_size / 0x2000 - 2;
    local first = [0x9000, 0];
    for (local bank = 0; bank < switchable; bank += 2) {
        local args = [this, d];
        args.extend(first);
        first = [];
        args.extend([0x8000, bank, 0xA000, bank + 1]);
        cpu_write.acall(args);
        cpu_read(d, 0x8000, bank + 2 == switchable ? 0x8000 : 0x4000);
    }
    if (switchable == 0) {
        cpu_write(d, 0x9000, 0);
        cpu_read(d, 0xC000, 0x4000);
    }
}

// Eight 1 KiB registers: 8 KiB per batch.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x40000));
    for (local bank = 0; bank < chr_size / 0x400; bank += 8) {
        local args = [this, d];
        for (local i = 0; i < 8; i++)
            args.extend([0xB000 + i, bank + i]);
        cpu_write.acall(args);
        ppu_read(d, 0x0000, 0x2000);
    }
}
