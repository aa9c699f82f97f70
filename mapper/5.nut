// MMC5 boards (iNES mapper 5): ExROM (EKROM, ELROM, ETROM, EWROM and the
// 64 KiB-RAM configuration).
//
// Written from the public wiki pages on MMC5, iNES Mapper 005 and ExROM.
//
// The MMC5 decodes every CPU address line, so its registers at $5100-$5130
// sit at exactly one address each, and it keeps the ROM off the bus while
// they are written: no bus conflicts.
//
// PRG: mode 0 ($5100 = 0) maps one 32 KiB bank from $5117 (8 KiB bank number,
// bits 0-1 ignored) at $8000-$FFFF; bit 7 asks for ROM. A 16 KiB image
// shows twice in that window, so it is read from $C000 only.
//
// CHR: the chip has two register sets, $5120-$5127 for sprites and
// $5128-$512B for the background. While the PPU renders it picks the set by
// what is fetched; a read through the PPU bus outside rendering, which is
// all a dumper does, gets the set written last. Mode 0 ($5101 = 0) maps one
// 8 KiB bank from $5127 (set A), so writing $5127 last both selects the bank
// and makes set A the one that answers. $5130 holds the bank number's upper
// bits and is latched when a CHR register is written, so it goes first.
//
// PRG RAM at $6000-$7FFF, 8 KiB per $5113 bank. Bit 2 of the bank is the chip
// select, bits 0-1 address within a chip: EKROM's one 8 KiB chip answers
// banks 0-3, ETROM's two 8 KiB chips banks 0 and 4, EWROM's 32 KiB chip banks
// 0-3, two 32 KiB chips banks 0-7. Writes need $5102 = 2 and $5103 = 1. The
// 1 KiB ExRAM inside the chip has no battery and is not saved.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000],
    ram = [0x2000, 0x4000, 0x8000, 0x10000]
};

const PRG_MODE = 0x5100;
const CHR_MODE = 0x5101;
const RAM_PROTECT_1 = 0x5102;
const RAM_PROTECT_2 = 0x5103;
const RAM_BANK = 0x5113;
const PRG_BANK_E000 = 0x5117;
const CHR_BANK_A7 = 0x5127;
const CHR_UPPER = 0x5130;

const ROM = 0x80;

SIZE_NAME <- "MMC5";

include("lib/sizes.nut");

// ---- dump -------------------------------------------------------------

// The modes (and the upper CHR bits) go with the first switch only: nothing
// else writes them during the dump, so every later switch is one write.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x2000, 0x100000));
    local window = prg_size < 0x8000 ? prg_size : 0x8000;
    for (local bank = 0; bank < prg_size / 0x2000; bank += 4) {
        if (bank == 0)
            cpu_write(d, PRG_MODE, 0, PRG_BANK_E000, ROM | bank);
        else
            cpu_write(d, PRG_BANK_E000, ROM | bank);
        cpu_read(d, 0x10000 - window, window);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x100000));
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        if (bank == 0)
            cpu_write(d, CHR_MODE, 0, CHR_UPPER, 0, CHR_BANK_A7, bank);
        else
            cpu_write(d, CHR_BANK_A7, bank);
        ppu_read(d, 0x0000, 0x2000);
    }
}

// ---- save RAM -----------------------------------------------------------

// The banks that hold each size's RAM once, in .sav order.
function ram_banks(ram_size)
{
    switch (ram_size) {
    case 0x2000:
        return [0];
    case 0x4000:
        return [0, 4];
    case 0x8000:
        return [0, 1, 2, 3];
    default:
        return [0, 1, 2, 3, 4, 5, 6, 7];
    }
}

// The MMC5 cannot switch the RAM off for reads, so the job ends with it
// write-protected, as games keep it, so that bus noise while the cartridge is
// pulled cannot reach it.
function ram_dump(d, ram_size, unused)
{
    require_size("save RAM", ram_size, [0x2000, 0x4000, 0x8000, 0x10000]);
    cpu_write(d, RAM_PROTECT_1, 2, RAM_PROTECT_2, 1);
    foreach (bank in ram_banks(ram_size)) {
        cpu_write(d, RAM_BANK, bank);
        ram_read_write(d, 0x6000, 0x2000);
    }
    cpu_write(d, RAM_PROTECT_1, 0, RAM_PROTECT_2, 0);
}
