#include "crc_list_import.h"

#include "catalog/catalogue.h"
#include "collection/catalogue_output.h"
#include "catalog/crc_list.h"
#include "catalog/file_names.h"
#include "file_output.h"
#include "files/input_file.h"
#include "catalog/user_catalogue.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

void report(const std::string& what, const std::string& reason)
{
    std::fprintf(stderr, "kestrel-cli catalog: %s: %s\n", what.c_str(), reason.c_str());
}

// What tells one cartridge from another when the list is read: the rows that
// stand before its rows in a lookup.
std::vector<CartridgeRow> builtInRows()
{
    const Catalogue& catalogue = processCatalogue();
    std::vector<CartridgeRow> rows;
    const int builtIn = catalogue.size() - catalogue.userRowCount();
    for (int i = 0; i < builtIn; ++i) {
        const CartridgeRecord& record = catalogue.row(i);
        CartridgeRow row;
        row.keyCrc = record.keyCrc;
        row.romCrc = record.romCrc;
        row.prgSize = record.prgSize;
        row.chrSize = record.chrSize;
        row.mapper = record.mapper;
        rows.push_back(row);
    }
    return rows;
}

bool write(const std::string& output, const std::string& merge, bool header,
           const ExistingCatalogue& existing, const std::vector<CartridgeRow>& rows)
{
    std::string reason;
    if (!merge.empty()) {
        if (rows.empty() && existing.exists)
            return true;
        if (!writeFileSafely(merge, mergedCatalogue(existing, rows), reason)) {
            report(merge, "cannot write the catalogue: " + reason);
            return false;
        }
        return true;
    }
    if (!output.empty()) {
        if (!writeFileSafely(output, catalogueLines(rows, true), reason)) {
            report(output, "cannot write the catalogue: " + reason);
            return false;
        }
        return true;
    }
    const std::string text = catalogueLines(rows, header);
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "kestrel-cli catalog: cannot write to standard output\n");
        return false;
    }
    return true;
}

}  // namespace

int importCrcList(const std::string& listPath, const std::string& output, const std::string& merge,
                  bool header)
{
    // Read whole, and only as a regular file: a FIFO would wait for a
    // writer forever.
    std::string text;
    std::string why;
    if (!read_regular_file(listPath, text, why)) {
        report(listPath, why == "a folder" ? std::string("is a folder, not a cartridge list") : why);
        return 1;
    }
    std::istringstream in(text);
    ExistingCatalogue existing;
    std::string reason;
    if (!merge.empty() && !readCatalogueToMerge(merge, existing, reason)) {
        report(merge, reason);
        return 1;
    }
    std::vector<CartridgeRow> earlier = builtInRows();
    earlier.insert(earlier.end(), existing.rows.begin(), existing.rows.end());
    const CrcListRows list = readCrcList(in, earlier);
    for (const TsvProblem& problem : list.problems)
        std::fprintf(stderr, "kestrel-cli catalog: %s\n",
                     formatCatalogueProblem({listPath, problem.line, problem.reason}).c_str());
    if (list.entries == 0 && list.problems.empty()) {
        report(listPath, "holds no cartridge: a list has a name line, then CRC,KEY,HEADER, for each");
        return 1;
    }
    if (!write(output, merge, header, existing, list.rows))
        return 1;
    const std::string destination = !merge.empty()    ? merge
                                    : !output.empty() ? output
                                                      : std::string("standard output");
    std::fprintf(stderr,
                 "Entries read:  %d\n"
                 "Rows written:  %zu %s %s\n"
                 "Left out:      %d known already (built-in%s), %d with PRG under 8 KiB, %d malformed\n",
                 list.entries, list.rows.size(), merge.empty() ? "to" : "added to", destination.c_str(),
                 list.alreadyKnown, merge.empty() ? "" : (" or in " + merge).c_str(), list.unusableSizes,
                 int(list.problems.size()));
    return list.problems.empty() ? 0 : 1;
}
