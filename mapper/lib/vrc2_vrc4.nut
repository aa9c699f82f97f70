// The VRC2 and VRC4 boards of mappers 21, 23 and 25: banking, ROM dumps and
// the save RAM job. Each board's script gives what lib/vrc2_vrc4_banks.nut
// names.

include("lib/vrc2_vrc4_banks.nut");

// 8 KiB at $6000. The VRC4 answers there only while the enable bit is set,
// so it is set for the job and cleared afterwards, as games leave it; on a
// VRC2 board with battery RAM (always on) the same writes only set the
// mirroring.
function ram_dump(d, ram_size, unused)
{
    require_size("save RAM", ram_size, [0x2000]);
    cpu_write(d, CONTROL, RAM_ON);
    ram_read_write(d, 0x6000, ram_size);
    cpu_write(d, CONTROL, RAM_OFF);
}
