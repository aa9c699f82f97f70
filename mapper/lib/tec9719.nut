// The TEC9719, ING003C and ING-022 ASICs (mappers 422 and 534): an MMC3
// clone with four outer registers at $6000-$6003, which take writes only
// while the MMC3's $A001 is $80. Each board's script gives BOARD and SIZES.
//
// PRG in NROM-256 mode ($6003 = 3): R6 bits 2-4 are PRG A15-A17, so one
// R6 write per 32 KiB; $6000 gives A18-A19 (bits 1-2), A20 (bit 4) and A21
// (bit 5, inverted on the board) once per 256 KiB. $6001 = 0 keeps PRG A0 on
// the CPU's A0 (its bit 0 would put the menu's input there). CHR in 8 KiB
// mode ($6003 bit 4): $6002 bits 0-3 are CHR A13-A16, one write per 8 KiB;
// $6000 gives A17 (bit 3, with bit 7 set) and A18 (bit 4) once per
// 128 KiB. The 8 KiB of RAM at $6000 stays on whatever $A001 says; a save
// is read and written with $A001 = 0, so that its bytes cannot reach the
// registers beneath it. No bus conflicts.

include("lib/sizes.nut");

const TEC_WRAM = 0xA001;
const TEC_WRAM_ON = 0x80;
const TEC_OUTER = 0x6000;
const TEC_MISC = 0x6001;
const TEC_CHR = 0x6002;
const TEC_MODE = 0x6003;
const TEC_NROM_256 = 0x03;
const TEC_CHR_8K = 0x10;
const TEC_SELECT = 0x8000;
const TEC_DATA = 0x8001;

// $6000 for the 256 KiB that 32 KiB bank `bank` lies in.
function tec_prg_outer(bank)
{
    local a18 = (bank >> 3) & 3;
    local a20 = (bank >> 5) & 1;
    local a21 = (bank >> 6) & 1;
    return a18 << 1 | a20 << 4 | (a21 ? 0 : 0x20);
}

function cpu_dump(d, prg_size, unused)
{
    require_size("PRG", prg_size, SIZES.prg);
    for (local bank = 0; bank < prg_size / 0x8000; bank++) {
        local r6 = (bank & 7) << 2;
        if (bank == 0)
            cpu_write(d, TEC_WRAM, TEC_WRAM_ON, TEC_MODE, TEC_NROM_256, TEC_MISC, 0, TEC_OUTER, tec_prg_outer(0),
                      TEC_SELECT, 6, TEC_DATA, r6);
        else if (bank % 8 == 0)
            cpu_write(d, TEC_OUTER, tec_prg_outer(bank), TEC_DATA, r6);
        else
            cpu_write(d, TEC_DATA, r6);
        cpu_read(d, 0x8000, 0x8000);
    }
}

function ppu_dump(d, chr_size, unused)
{
    require_size("CHR", chr_size, SIZES.chr.filter(@(i, size) size != 0));
    for (local bank = 0; bank < chr_size / 0x2000; bank++) {
        local outer = 0x80 | ((bank >> 4) & 1) << 3 | ((bank >> 5) & 1) << 4;
        if (bank == 0)
            cpu_write(d, TEC_WRAM, TEC_WRAM_ON, TEC_MODE, TEC_NROM_256 | TEC_CHR_8K, TEC_OUTER, outer, TEC_CHR, 0);
        else if (bank % 16 == 0)
            cpu_write(d, TEC_OUTER, outer, TEC_CHR, 0);
        else
            cpu_write(d, TEC_CHR, bank & 0x0F);
        ppu_read(d, 0x0000, 0x2000);
    }
}

function ram_dump(d, ram_size, unused)
{
    require_size("save RAM", ram_size, [0x2000]);
    cpu_write(d, TEC_WRAM, 0);
    ram_read_write(d, 0x6000, ram_size);
}
