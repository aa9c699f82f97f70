// Turns a public list of cartridges keyed by the CRC-32 of their last 8 KiB
// of PRG (see catalog/crc_list.h) into rows of the built-in catalogue. Run by
// hand when the list changes; its output is committed, the list is not.
//
//   convert_crc_list [--after EARLIER.tsv] LIST OUTPUT.tsv
//
// EARLIER.tsv holds the rows that stand before the list's in the table (the
// hand-kept data/cartridges.tsv): an entry that is the same cartridge as one
// of them is left out. A summary of what was kept and left out goes to
// stdout; a malformed entry is reported as "LIST:LINE: reason" and fails the
// run without writing.
#include "catalog/cartridge_tsv.h"
#include "catalog/crc_list.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

bool readEarlier(const std::string& path, std::vector<CartridgeRow>& rows)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << path << ": cannot open\n";
        return false;
    }
    const ParsedCartridgeFile parsed = parseCartridgeFile(in);
    for (const TsvProblem& problem : parsed.problems)
        std::cerr << path << ':' << problem.line << ": " << problem.reason << '\n';
    rows = parsed.rows;
    return parsed.problems.empty();
}

bool writeRows(const std::string& path, const std::vector<CartridgeRow>& rows)
{
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << cartridgeTsvHeader() << '\n';
        for (const CartridgeRow& row : rows)
            out << formatCartridgeRow(row) << '\n';
        if (!out.flush()) {
            std::remove(temporary.c_str());
            return false;
        }
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    std::vector<CartridgeRow> earlier;
    if (args.size() == 4 && args[0] == "--after") {
        if (!readEarlier(args[1], earlier))
            return 1;
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() != 2) {
        std::cerr << "usage: convert_crc_list [--after EARLIER.tsv] LIST OUTPUT.tsv\n";
        return 2;
    }
    std::ifstream in(args[0], std::ios::binary);
    if (!in) {
        std::cerr << args[0] << ": cannot open\n";
        return 1;
    }
    const CrcListRows list = readCrcList(in, earlier);
    for (const TsvProblem& problem : list.problems)
        std::cerr << args[0] << ':' << problem.line << ": " << problem.reason << '\n';
    if (!list.problems.empty())
        return 1;
    if (!writeRows(args[1], list.rows)) {
        std::cerr << args[1] << ": cannot write\n";
        return 1;
    }
    std::printf("entries read:                     %d\n"
                "rows written:                     %zu\n"
                "left out, PRG under 8 KiB:        %d\n"
                "left out, already an earlier row: %d\n",
                list.entries, list.rows.size(), list.unusableSizes, list.alreadyKnown);
    return 0;
}
