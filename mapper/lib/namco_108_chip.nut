// The Namco 108 itself, whatever a board does with its CHR lines: its two
// ports, the PRG dump and a CHR reader. lib/namco_108.nut (mappers 95, 206,
// 76) and lib/namco_3433.nut (88, 154) give the boards' CHR dumps.

const SELECT = 0x8000;  // even addresses of $8000-$9FFF: which of R0-R7
const DATA = 0x8001;    // odd addresses: loads it

include("lib/sizes.nut");

// R6 and R7 put two banks at $8000-$BFFF; the last 16 KiB is fixed at
// $C000. The last four banks are read in one go, R6/R7 holding the two
// below the fixed ones.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x20000));
    local banks = prg_size / 0x2000;
    for (local bank = 0; bank < banks - 4; bank += 2) {
        cpu_write(d, SELECT, 6, DATA, bank, SELECT, 7, DATA, bank + 1);
        cpu_read(d, 0x8000, 0x4000);
    }
    cpu_write(d, SELECT, 6, DATA, banks - 4, SELECT, 7, DATA, banks - 3);
    cpu_read(d, 0x8000, 0x8000);
}

// Reads the CHR ROM from `first` to `end` (in KiB) through the registers
// `numbers`, whose windows of `span` KiB lie one after the other from PPU
// `at`, with bank numbers that count `unit` KiB: all of them set in one
// batch, then one read.
function read_chr_through(d, numbers, span, unit, first, end, at)
{
    local window = numbers.len() * span;
    for (local kib = first; kib < end; kib += window) {
        local writes = [this, d];
        foreach (i, number in numbers)
            writes.extend([SELECT, number, DATA, (kib + i * span) / unit]);
        cpu_write.acall(writes);
        ppu_read(d, at, window * 0x400);
    }
}
