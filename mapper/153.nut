// Bandai LZ93D50 with 8 KiB of battery RAM (iNES mapper 153): Famicom Jump
// II. Written from the public wiki pages on iNES Mapper 153 and 016.
//
// $8008 selects the 16 KiB PRG bank at $8000 (4 bits) within a 256 KiB
// outer bank; $C000 holds that outer bank's last. Bit 0 of $8000-$8003 is
// the outer bank, taken from the register that PPU A11-A10 point at, so all
// four get the same value. $800D bit 5 enables the RAM at $6000. CHR is
// 8 KiB of RAM. Registers decode on A15 and A3-A0.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x20000, 0x40000, 0x80000],
    chr = [0],
    ram = [0x2000]
};

const BOARD = "Bandai LZ93D50 with RAM";

include("lib/sizes.nut");

// One write per 16 KiB bank, four more for each outer bank where PRG A18
// exists; each outer bank's second-last bank is read with its last.
function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, [0x20000, 0x40000, 0x80000]);
    local inner = prg_size < 0x40000 ? prg_size / 0x4000 : 16;
    for (local bank = 0; bank < prg_size / 0x4000; bank++) {
        local index = bank % inner;
        if (index == inner - 1)
            continue;
        local writes = [this, d];
        if (prg_size > 0x40000 && index == 0) {
            local outer = bank / inner;
            writes.extend([0x8000, outer, 0x8001, outer, 0x8002, outer, 0x8003, outer]);
        }
        writes.extend([0x8008, index]);
        cpu_write.acall(writes);
        cpu_read(d, 0x8000, index == inner - 2 ? 0x8000 : 0x4000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    throw BOARD + " has CHR RAM only; there is no CHR ROM to dump";
}

// 8 KiB at $6000, enabled for the job and disabled after it.
function ram_dump(d, ram_size, unused)
{
    require_size("save RAM", ram_size, [0x2000]);
    cpu_write(d, 0x800D, 0x20);
    ram_read_write(d, 0x6000, ram_size);
    cpu_write(d, 0x800D, 0x00);
}
