// The NES 2.0 submapper that a row's header names: which of the boards that
// share the row's mapper number the cartridge is.
#pragma once

#include "cartridge_record.h"

// Bits 4-7 of header byte 8 when the row's header is in the NES 2.0 layout
// (byte 7 bits 2-3 = 10); 0 for an iNES 1.0 header, none at all, or text
// that is no header.
int recordSubmapper(const CartridgeRecord& record);
