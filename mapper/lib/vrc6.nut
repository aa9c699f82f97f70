// The VRC6 banking and dump of mappers 24 and 26. Each board's script gives
// NUMBER_ON_BUS: where the chip's register numbers 0-3 appear on the bus.

// Where the chip's register `number` (0-3) of a page sits on this board.
function register(page, number)
{
    return page | NUMBER_ON_BUS[number];
}

const PRG_16K = 0x8000;
const PRG_8K = 0xC000;
BANKING <- register(0xB000, 3);

// Banking mode 0 (1 KiB CHR banks), vertical mirroring, PRG RAM off or on.
const MODE_0_RAM_OFF = 0x00;
const MODE_0_RAM_ON = 0x80;

// Both PRG registers in every batch: 24 KiB for two writes. From an even
// 8 KiB bank the 16 KiB bank at $8000 and the next 8 KiB bank at $C000 are
// in order, one read (with the fixed last bank when it follows them); from
// an odd one the 8 KiB bank at $C000 comes first, then the 16 KiB bank at
// $8000, two reads. A 16 KiB board has only the fixed bank and the one
// before it, read at $C000-$FFFF.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x4000, 0x40000));
    local last = prg_size / 0x2000 - 1;  // fixed at $E000
    if (last == 1) {
        cpu_write(d, PRG_8K, 0);
        cpu_read(d, 0xC000, 0x4000);
        return;
    }
    local bank = 0;
    while (bank < last) {
        if (bank % 2 == 1) {
            cpu_write(d, PRG_8K, bank, PRG_16K, (bank + 1) / 2);
            cpu_read(d, 0xC000, 0x2000);
            cpu_read(d, 0x8000, 0x4000);
        } else if (bank + 1 == last) {
            cpu_write(d, PRG_16K, bank / 2);
            cpu_read(d, 0x8000, 0x4000);
            return;
        } else if (bank + 3 == last) {
            cpu_write(d, PRG_16K, bank / 2, PRG_8K, bank + 2);
            cpu_read(d, 0x8000, 0x8000);
            return;
        } else {
            cpu_write(d, PRG_16K, bank / 2, PRG_8K, bank + 2);
            cpu_read(d, 0x8000, 0x6000);
        }
        bank += 3;
    }
    if (bank == last)
        cpu_read(d, 0xE000, 0x2000);
}

// Eight 1 KiB banks per 8 KiB read, in banking mode 0, set with the first
// window's banks.
function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, sizes(0x2000, 0x40000));
    for (local kib = 0; kib < chr_size / 0x400; kib += 8) {
        local args = [this, d];
        if (kib == 0)
            args.extend([BANKING, MODE_0_RAM_OFF]);
        for (local i = 0; i < 8; i++)
            args.extend([register(i < 4 ? 0xD000 : 0xE000, i & 3), kib + i]);
        cpu_write.acall(args);
        ppu_read(d, 0x0000, 0x2000);
    }
}

// 8 KiB at $6000, answering while $B003 bit 7 is set: on for the job, off
// afterwards, as games leave it.
function ram_dump(d, ram_size, unused)
{
    require_size("save RAM", ram_size, [0x2000]);
    cpu_write(d, BANKING, MODE_0_RAM_ON);
    ram_read_write(d, 0x6000, ram_size);
    cpu_write(d, BANKING, MODE_0_RAM_OFF);
}
