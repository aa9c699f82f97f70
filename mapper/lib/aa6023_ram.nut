// The save RAM job of the AA6023 boards whose registers leave the RAM
// alone (mapper 224), after lib/aa6023.nut: 8 KiB at $6000, enabled as on
// the MMC3 ($A001 bit 7, RAM_CONTROL there).

const RAM_ON = 0x80;
const RAM_OFF = 0x40;  // disabled, and write-protected should it come back

include("lib/switched_ram.nut");
