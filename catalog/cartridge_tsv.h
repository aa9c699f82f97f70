// The text form of the cartridge database: UTF-8, tab-separated, a header
// line naming the fifteen fields, then one row per line. Files written before
// the last three fields existed (twelve fields, header and rows alike) are
// still read. The same reader
// serves the build-time table generator and the user catalogue, so both
// accept and refuse exactly the same lines.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

constexpr int cartridgeFieldCount = 15;
// Rows of the older form end after mapper.
constexpr int legacyCartridgeFieldCount = 12;
extern const char* const cartridgeFieldNames[cartridgeFieldCount];

// One row as it stands in the file. localTitle is kept as UTF-8 for writing
// the row back out; localTitleGbk is the stored form.
struct CartridgeRow {
    std::string englishTitle;
    std::string year;
    std::string publisher;
    std::string localTitle;
    std::string localTitleGbk;
    std::string board;
    std::int32_t mirroring = 0;
    std::uint32_t prgCrc = 0;
    std::int32_t prgSize = 0;
    std::uint32_t chrCrc = 0;
    std::int32_t chrSize = 0;
    std::uint32_t keyCrc = 0;
    std::int32_t mapper = 0;
    std::int32_t battery = 0;  // 1 when the board keeps its RAM on a battery
    // CRC-32 of PRG and CHR together: what identifies a whole dump. prgCrc and
    // chrCrc are 0 where a source gives only this one.
    std::uint32_t romCrc = 0;
    // The source's 16-byte header in 32 upper-case hex digits, or empty.
    std::string inesHeader;
};

struct TsvProblem {
    int line;  // counted from 1
    std::string reason;
};

struct ParsedCartridgeFile {
    bool headerSeen = false;  // false only for a file without a non-empty line
    std::vector<CartridgeRow> rows;
    std::vector<TsvProblem> problems;
};

// The header line without line end.
std::string cartridgeTsvHeader();
// True for the header line of either form.
bool isCartridgeTsvHeader(const std::string& line);

// The CRC-32 of PRG and CHR together, from their own CRC-32s.
std::uint32_t wholeRomCrc(std::uint32_t prgCrc, std::uint32_t chrCrc, std::int32_t chrSize);

// line is one line without its line end. On failure reason says what is
// wrong, naming the field.
bool parseCartridgeRow(const std::string& line, CartridgeRow& row, std::string& reason);

// The row as one line without line end, in the form parseCartridgeRow reads.
std::string formatCartridgeRow(const CartridgeRow& row);

// Bounds for a file that is not what it claims to be (a device node, a
// line that never ends): far above any real catalogue.
constexpr std::size_t maxCartridgeLineBytes = 64 * 1024;
constexpr std::size_t maxCartridgeFileBytes = 16 * 1024 * 1024;

// Reads a whole file. Empty lines are ignored, a UTF-8 byte-order mark and
// CR-LF line ends are accepted. Each malformed line (a wrong header among
// them) gives one problem and is left out; the other rows are kept in order. A
// line longer than maxCartridgeLineBytes is such a line; past
// maxCartridgeFileBytes reading stops with a problem.
ParsedCartridgeFile parseCartridgeFile(std::istream& in);
