// Boards that power on in a bank other than their last one (AxROM, BNROM,
// GxROM, Color Dreams, address-latch multicarts) show at $E000 a block no
// catalogue key names. Their latches answer to any write in $8000-$FFFF, so
// a write of $FF where the ROM holds $FF selects the highest bank without a
// bus conflict being able to change the value, and touches nothing below
// $8000.
#pragma once

#include "catalog/cartridge_record.h"

#include <cstdint>
#include <vector>

// The addresses in the $E000 window (`block`, cartridgeBlockSize bytes read
// at $E000) that hold $FF, best first: address latches take their bank from
// the address lines, so the ones with most of A0-A9 set come first.
std::vector<uint16_t> latchWriteCandidates(const uint8_t* block);

struct LastBankSwitch {
    bool found = false;
    uint16_t address = 0;       // where the $FF write that found the row went
    bool deviceFailed = false;  // a write or a read of the device failed
};

// Tries a few such writes, rereading $E000 and looking it up after each;
// `block` holds the last window read. Stops at the first row found, or at a
// write or read that fails.
LastBankSwitch switchToLastBank(uint8_t* block, CartridgeRecord& record);
