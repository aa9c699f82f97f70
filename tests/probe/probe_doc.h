// docs/probe.md as the probe's tests read it: the table of every write the
// probe can make, the board result table and the figures line under it.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace probe_test {

struct WriteRule {
    bool ppu = false;
    uint16_t low = 0;
    uint16_t high = 0;
    bool anyValue = false;  // "any but $55 $AA"
    std::set<int> values;
};

struct BoardRow {
    int mapper = 0;
    std::string board;  // "" for the mapper's own
    int prgKiB = 0;
    int chrKiB = 0;  // 0: CHR RAM
    std::string firstAnswer;
    bool firstRight = false;
    bool among = false;
    std::string confidence;
};

struct ProbeDoc {
    std::vector<WriteRule> writes;
    std::vector<BoardRow> boards;
    std::string figures;  // the line that starts with "Figures:"
    // The cartridges whose answer differs with --allow-low-writes, and the
    // figures line for all cartridges with the switch.
    std::vector<BoardRow> lowWriteBoards;
    std::string lowWriteFigures;
};

// The rows with --allow-low-writes: each cartridge's own row, or its row in
// the table of those that answer otherwise.
std::vector<BoardRow> rowsWithLowWrites(const ProbeDoc& doc);
const BoardRow* lowWriteRow(const ProbeDoc& doc, const BoardRow& row);

ProbeDoc readProbeDoc(const std::string& path);

// How a row's answer is written: "2, 512 KiB, CHR RAM" or "3, 32 KiB, 32 KiB".
std::string answerText(int mapper, uint32_t prgBytes, uint32_t chrBytes, bool chrRam);

// The figures line the rows give, after `lead` ("Figures:").
std::string figuresLine(const std::vector<BoardRow>& rows, const std::string& lead = "Figures:");

// The table row for a result, as the doc holds it.
std::string boardRowText(const BoardRow& row);

bool allowedWrite(const std::vector<WriteRule>& rules, bool ppu, uint16_t address, uint8_t value);

}  // namespace probe_test
