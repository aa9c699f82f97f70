// The save RAM job of the AA6023 boards whose registers leave the RAM
// alone (mapper 224), after lib/aa6023.nut: 8 KiB at $6000, enabled as on
// the MMC3 ($A001 bit 7).

const RAM_ON = 0x80;
const RAM_OFF = 0x40;  // disabled, and write-protected should it come back

function ram_dump(d, ram_size, unused)
{
    require_size("save RAM", ram_size, [0x2000]);
    cpu_write(d, RAM_CONTROL, RAM_ON);
    ram_read_write(d, 0x6000, ram_size);
    cpu_write(d, RAM_CONTROL, RAM_OFF);
}
