// The save RAM job of a board whose 8 KiB at $6000 answer only while a
// register enables them (the MMC3 and its clones, the Jaleco SS88006): the
// RAM is enabled for the job and switched off again afterwards, as games
// leave it, so that bus noise while the cartridge is pulled cannot reach it.
// Each board's script gives RAM_CONTROL, the register, and its values RAM_ON
// and RAM_OFF.

include("lib/sizes.nut");

function ram_dump(d, ram_size, unused)
{
    require_size("save RAM", ram_size, [0x2000]);
    cpu_write(d, RAM_CONTROL, RAM_ON);
    ram_read_write(d, 0x6000, ram_size);
    cpu_write(d, RAM_CONTROL, RAM_OFF);
}
