// Sunsoft FME-7, 5A and 5B boards (iNES mapper 69): JLROM, JSROM and the
// Famicom boards. Written from the public wiki pages on iNES Mapper 069 and
// the Sunsoft FME-7.
//
// A write to $8000 names one of sixteen registers, the next write to $A000
// loads it:
//   0-7  1 KiB CHR banks for PPU $0000-$1FFF
//   8    $6000-$7FFF: bits 0-5 an 8 KiB PRG bank; bit 6 puts the save RAM
//        there instead, bit 7 lets it answer
//   9-B  8 KiB PRG banks at $8000, $A000, $C000
//   C-F  mirroring and the IRQ counter (left alone)
// $E000-$FFFF is always the last 8 KiB. No bus conflicts. The 5B's sound
// registers sit at $C000 and $E000, out of the way of everything here.
//
// With register 8 showing ROM, four banks of our choice lie end to end at
// $6000-$DFFF: 32 KiB per read.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x4000, 0x8000, 0x10000, 0x20000, 0x40000, 0x80000],
    chr = [0, 0x2000, 0x4000, 0x8000, 0x10000, 0x20000, 0x40000],
    ram = [0x2000]
};

const COMMAND = 0x8000;
const PARAMETER = 0xA000;

const LOW_WINDOW = 8;  // register 8, $6000
const RAM_ON = 0xC0;   // RAM instead of ROM, answering; bank 0
const RAM_OFF = 0x40;  // RAM selected but silent: open bus, writes ignored

const BOARD = "Sunsoft FME-7";

include("lib/sizes.nut");

// One batch loading `values` into the registers from `first` on (five at
// most: ten address/value pairs).
function load(d, first, values)
{
    local pairs = [this, d];
    foreach (i, value in values)
        pairs.extend([COMMAND, first + i, PARAMETER, value]);
    cpu_write.acall(pairs);
}

const BANK = 0x2000;

// Registers 8-B hold four consecutive banks (bit 6 of register 8 clear: ROM);
// a 16 KiB ROM fills two of them.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x4000, 0x80000));
    local per_read = prg_size < 0x8000 ? prg_size / BANK : 4;
    for (local bank = 0; bank < prg_size / BANK; bank += per_read) {
        local banks = [];
        for (local i = 0; i < per_read; i++)
            banks.push(bank + i);
        load(d, LOW_WINDOW, banks);
        cpu_read(d, 0x6000, per_read * BANK);
    }
}

// Five registers are ten writes, one batch: registers 0-4 put 5 KiB at PPU
// $0000-$13FF per read (eight would be sixteen writes, two batches).
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x40000));
    local banks = chr_size / 0x400;
    for (local first = 0; first < banks; first += 5) {
        local values = [];
        for (local bank = first; bank < banks && bank < first + 5; bank++)
            values.push(bank);
        load(d, 0, values);
        ppu_read(d, 0x0000, values.len() * 0x400);
    }
}

// Reads in a RAM read job, writes in a RAM write job. The RAM is silenced
// afterwards, as games leave it when they are not saving.
function ram_dump(d, ram_size, unused)
{
    require_size("save RAM", ram_size, [0x2000]);
    load(d, LOW_WINDOW, [RAM_ON]);
    ram_read_write(d, 0x6000, ram_size);
    load(d, LOW_WINDOW, [RAM_OFF]);
}
