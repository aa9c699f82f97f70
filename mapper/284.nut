// UNL-DripGame (NES 2.0 mapper 284): the port of Drip. Written from the
// public wiki pages on NES 2.0 Mapper 284 and UNIF/UNL-DripGame.
//
// An FPGA with sixteen registers mirrored across $8000-$BFFF by the low
// four address bits (no bus conflicts): $800B the 16 KiB PRG bank at $8000,
// the last fixed at $C000; $800C-$800F the four 2 KiB CHR banks; $800A
// bit 3 enables writes to the 8 KiB battery RAM at $6000, which reads
// always answer. The FPGA is ready as soon as the console's first
// instructions run, long before a dump starts.
//
// Mapper numbers past 255 need an NES 2.0 header, which the dump writes.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000],
    chr = [0x2000, 0x4000, 0x8000],
    ram = [0x2000]
};

const BOARD = "DripGame (mapper 284)";
const CONTROL = 0x800A;
const PRG_BANK = 0x800B;
const CHR_BANKS = 0x800C;
const RAM_WRITES = 0x08;

include("lib/sizes.nut");

// One write per 16 KiB bank below the fixed last one.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x40000));
    for (local bank = 0; bank < prg_size / 0x4000 - 1; bank++) {
        cpu_write(d, PRG_BANK, bank);
        cpu_read(d, 0x8000, 0x4000);
    }
    cpu_read(d, 0xC000, 0x4000);
}

// The four 2 KiB banks of each 8 KiB in one batch.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x8000));
    for (local bank = 0; bank < chr_size / 0x800; bank += 4) {
        cpu_write(d, CHR_BANKS, bank, CHR_BANKS + 1, bank + 1, CHR_BANKS + 2, bank + 2, CHR_BANKS + 3, bank + 3);
        ppu_read(d, 0x0000, 0x2000);
    }
}

// Writes to the RAM are enabled for the job only, so that nothing reaches
// the save afterwards.
function ram_dump(d, ram_size, unused)
{
    require_size("save RAM", ram_size, [0x2000]);
    cpu_write(d, CONTROL, RAM_WRITES);
    ram_read_write(d, 0x6000, ram_size);
    cpu_write(d, CONTROL, 0);
}
