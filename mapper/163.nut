// Nanjing FC-001 (iNES mapper 163): most of Nanjing's games. Written from
// the public wiki page on iNES Mapper 163.
//
// 32 KiB PRG banks at $8000-$FFFF: $5000 bits 0-3 are PRG A18-A15, $5200
// bits 0-1 PRG A20-A19. The mode register $5300 decides how they arrive:
// bit 2 clear forces A16-A15 to 11 (reset clears it, so games start in
// bank 3), bit 0 swaps D0 and D1 of the writes to $5000-$5200. The wiki's
// advice for dumping is $5300 = $04: banks as written, in order.
// Registers decode on A15-A8 and hold across jobs, so each job sets the mode.
// CHR is 8 KiB of RAM; 8 KiB of battery RAM sits at $6000 and always answers.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000, 0x10000, 0x20000, 0x40000, 0x80000, 0x100000, 0x200000],
    chr = [0],
    ram = [0x2000]
};

const BOARD = "Nanjing FC-001";

include("lib/sizes.nut");

const BANK = 0x8000;
const HIGH_GROUP = 16;  // banks per value of $5200

// One write per 32 KiB bank; $5200 only where PRG A19-A20 exist and change,
// and the mode with the first bank.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, sizes(0x8000, 0x200000));
    local banks = prg_size / BANK;
    for (local bank = 0; bank < banks; bank++) {
        local writes = [this, d];
        if (bank == 0)
            writes.extend([0x5300, 0x04]);
        if (banks > HIGH_GROUP && bank % HIGH_GROUP == 0)
            writes.extend([0x5200, bank / HIGH_GROUP]);
        writes.extend([0x5000, bank % HIGH_GROUP]);
        cpu_write.acall(writes);
        cpu_read(d, 0x8000, BANK);
    }
}

function ppu_dump(d, chr_size, unused)
{
    throw BOARD + " has CHR RAM only; there is no CHR ROM to dump";
}

function ram_dump(d, ram_size, unused)
{
    require_size("save RAM", ram_size, [0x2000]);
    ram_read_write(d, 0x6000, ram_size);
}
