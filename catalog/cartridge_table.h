// The built-in cartridge table, generated at build time from
// data/cartridges.tsv. Row order is part of the content: on a repeated key
// the earlier row wins.
#pragma once

#include "cartridge_record.h"

extern const CartridgeRecord cartridgeTable[];
extern const int cartridgeTableSize;
// The first rows, kept by hand: every text of theirs is sourced. The others
// were converted from a list that gives no year or publisher, and hold the
// table's words for "not known" there.
extern const int cartridgeTableKeptRows;
