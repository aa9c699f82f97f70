// A public cartridge list, as `kestrel-cli catalog --import-crc-list` reads
// it: every row it makes must be one the catalogue file reads back as it was
// written, and every entry must be counted once.
#include "memory_file.h"

#include "catalog/cartridge_tsv.h"
#include "catalog/crc_list.h"

#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const CrcListRows list = readCrcList(in, {});
    for (const CartridgeRow& row : list.rows) {
        const std::string line = formatCartridgeRow(row);
        CartridgeRow back;
        std::string reason;
        FUZZ_CHECK(parseCartridgeRow(line, back, reason));
        FUZZ_CHECK(formatCartridgeRow(back) == line);
        FUZZ_CHECK(row.mapper >= 0 && row.mapper <= 4095);
    }
    FUZZ_CHECK(int(list.rows.size()) + list.unusableSizes + list.alreadyKnown <= list.entries);
    for (const TsvProblem& problem : list.problems)
        FUZZ_CHECK(problem.line >= 1 && !problem.reason.empty());
    return 0;
}
