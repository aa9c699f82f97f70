// Tells a simulated device from a real one. The simulator (kestrel-devsim)
// names itself at the start of the identification block that K-DRIVER.DMP
// holds at kMarkerOffset, followed by what it simulates; a real device has
// other bytes there. Users see the difference in "Info" and in probe, so a
// dump of a simulated cartridge is never mistaken for a real one.
#pragma once

#include <string>

// Reads the identification block of the device found by find_device. True
// for a simulated device; `description` then gets what it simulates ("mapper
// 4, PRG 256 KiB, CHR 128 KiB"), empty when it says nothing. False for a real
// device or a failed read.
bool read_simulator_identity(std::string& description);
