// The catalogue file: a user's cartridges.tsv, read at every start. Every row
// it accepts must write back to the same line and be found by its key.
#include "memory_file.h"

#include "catalog/cartridge_tsv.h"
#include "catalog/catalogue.h"

#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const ParsedCartridgeFile parsed = parseCartridgeFile(in);
    for (const CartridgeRow& row : parsed.rows) {
        const std::string line = formatCartridgeRow(row);
        CartridgeRow back;
        std::string reason;
        FUZZ_CHECK(parseCartridgeRow(line, back, reason));
        FUZZ_CHECK(formatCartridgeRow(back) == line);
    }
    for (const TsvProblem& problem : parsed.problems)
        FUZZ_CHECK(problem.line >= 1 && !problem.reason.empty());

    Catalogue catalogue;
    catalogue.setUserRows(parsed.rows);
    FUZZ_CHECK(catalogue.userRowCount() == int(parsed.rows.size()));
    for (const CartridgeRow& row : parsed.rows) {
        CartridgeRecord record{};
        FUZZ_CHECK(catalogue.find(row.keyCrc, record) == record.mapper);
        FUZZ_CHECK(record.keyCrc == row.keyCrc);
    }
    return 0;
}
