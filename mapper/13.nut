// NES-CPROM (iNES mapper 13): Videomation. Written from the public wiki page
// on CPROM.
//
// 32 KiB of PRG ROM, not banked, and 16 KiB of CHR RAM whose upper page a
// latch switches: there is nothing to switch for a dump and no CHR ROM to
// read. No save RAM.

// The sizes this board comes in, which Kestrel reads before the job starts.
SIZES <- {
    prg = [0x8000],
    chr = [0],
    ram = []
};

const BOARD = "CPROM";

function cpu_dump(d, prg_size, unused)
{
    if (prg_size != 0x8000)
        throw BOARD + " PRG is 32 KiB; " + prg_size + " bytes was asked for";
    cpu_read(d, 0x8000, prg_size);
}

function ppu_dump(d, chr_size, unused)
{
    throw BOARD + " has CHR RAM only; dump it with a CHR size of 0 (" + chr_size + " bytes was asked for)";
}
