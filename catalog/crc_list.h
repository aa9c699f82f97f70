// Catalogue rows from a public list of cartridges keyed as our catalogue is.
// The list holds one entry per cartridge, three lines each:
//
//   Title (Region).nes
//   WHOLECRC,KEYCRC,HEADER
//   (empty line)
//
// WHOLECRC is the CRC-32 of PRG and CHR without the header, KEYCRC that of
// the last 8 KiB of PRG, HEADER the image's 16-byte iNES or NES 2.0 header in
// hex. The build turns the list into data/cartridges-crc-list.tsv
// (tools/convert_crc_list.cpp); `kestrel-cli catalog --import-crc-list`
// turns a newer copy into a user catalogue.
#pragma once

#include "cartridge_tsv.h"

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

// Far above the size of any such list (the one we ship from is 0.7 MiB).
constexpr std::size_t maxCrcListBytes = 64 * 1024 * 1024;

struct CrcListRows {
    std::vector<CartridgeRow> rows;    // in the list's order
    int entries = 0;                   // entries read, rows and left-out ones alike
    int unusableSizes = 0;             // left out: PRG under 8 KiB, or sizes a row cannot hold
    int alreadyKnown = 0;              // left out: the same cartridge as one of the earlier rows
    std::vector<TsvProblem> problems;  // lines that are no entry; the others are still read
};

// Reads the list. `earlier` are the rows that come before the list's in the
// catalogue: an entry that is the same cartridge as one of them (the same
// key, whole-ROM checksum, sizes and mapper) adds nothing and is left out.
// The list's own entries are all kept, repeats included, in its order.
CrcListRows readCrcList(std::istream& in, const std::vector<CartridgeRow>& earlier);

enum class CrcEntryOutcome { Row, Malformed, UnusableSizes };

// The row for one entry: its name line and its data line. For any outcome
// but Row, reason says what is wrong, fit to show after the line number.
CrcEntryOutcome crcListRow(const std::string& name, const std::string& data, CartridgeRow& row,
                           std::string& reason);
