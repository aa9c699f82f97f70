// What the terminal is told of the device and the cartridge in it: where
// the device was looked for when none answered, and the lines of "Info".
#pragma once

#include "requests/cartridge_info_request.h"

// Says on stderr, after the window's line, where the device was looked for
// and how to point Kestrel at it.
void reportNoDevice(const char* command);
// The same without the window's line, after a job that has said it.
void reportWhereDeviceWasSought(const char* command);

// Looks for the device before a firmware update, so that a missing one
// ends it with kExitNoDevice. False (reported) when there is none. A
// cartridge job needs no such search: its own search ends it with
// JobOutcome::DeviceNotFound.
bool deviceFound(const char* command);

// Prints the lines of the "Info" request as the window shows them: the
// cartridge's description on stdout, a failure on stderr (no device: with
// where it was looked for). Returns the command's exit status.
int printCartridgeInfo(const char* command, const CartridgeInfo& info);
