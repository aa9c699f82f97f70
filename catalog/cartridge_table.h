// The built-in cartridge table, generated at build time from
// data/cartridges.tsv. Row order is part of the content: on a repeated key
// the earlier row wins.
#pragma once

#include "cartridge_record.h"

extern const CartridgeRecord cartridgeTable[];
extern const int cartridgeTableSize;
