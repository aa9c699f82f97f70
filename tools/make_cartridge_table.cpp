// Build step: turns the cartridge table's text form into a C++ source file of
// constant CartridgeRecord rows, with localTitle stored as GBK bytes.
//
//   make_cartridge_table [--name ARRAY_NAME] OUTPUT.cpp INPUT.tsv...
//
// Defines `const CartridgeRecord ARRAY_NAME[]` and `const int ARRAY_NAMESize`
// (default name cartridgeTable) holding the rows of the inputs in the order
// given. Every malformed line is reported as "INPUT:LINE: reason" and fails
// the step without leaving an output file.
#include "catalog/cartridge_record.h"
#include "catalog/cartridge_tsv.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Every byte outside plain printable ASCII becomes a three-digit octal
// escape, so the bytes reach the executable unchanged whatever the compiler's
// source and execution character sets, and a following digit can never be
// taken into the escape.
std::string cppStringLiteral(const std::string& bytes)
{
    std::string literal = "\"";
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '"' || byte == '\\' || byte == '?' || byte < 0x20 || byte >= 0x7F) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\%03o", byte);
            literal += escape;
        } else {
            literal += c;
        }
    }
    return literal + "\"";
}

std::string hexLiteral(std::uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08Xu", value);
    return text;
}

std::string recordInitializer(const CartridgeRow& row)
{
    std::ostringstream out;
    out << "    {" << cppStringLiteral(row.englishTitle) << ", " << cppStringLiteral(row.year) << ", "
        << cppStringLiteral(row.publisher) << ", " << cppStringLiteral(row.localTitleGbk) << ", "
        << cppStringLiteral(row.board) << ", " << row.mirroring << ", " << hexLiteral(row.prgCrc) << ", "
        << row.prgSize << ", " << hexLiteral(row.chrCrc) << ", " << row.chrSize << ", "
        << hexLiteral(row.keyCrc) << ", " << row.mapper << ", " << row.battery << ", "
        << hexLiteral(row.romCrc) << ", " << cppStringLiteral(row.inesHeader) << "},\n";
    return out.str();
}

// `keptRows`: how many rows come from the first input, the hand-kept rows
// whose every text is sourced (the later ones may hold the table's words for
// "not known").
std::string tableSource(const std::vector<CartridgeRow>& rows, std::size_t keptRows, const std::string& name)
{
    std::ostringstream out;
    out << "// Generated from the cartridge table's text form; edit that, not this.\n"
        << "#include \"catalog/cartridge_record.h\"\n\n"
        << "extern const CartridgeRecord " << name << "[];\n"
        << "extern const int " << name << "Size;\n"
        << "extern const int " << name << "KeptRows;\n\n"
        << "const CartridgeRecord " << name << "[] = {\n";
    for (const CartridgeRow& row : rows)
        out << recordInitializer(row);
    // An array may not be empty: a table without rows still gets one
    // placeholder element, which the size leaves out.
    if (rows.empty())
        out << "    {\"\", \"\", \"\", \"\", \"\", 0, 0u, 0, 0u, 0, 0u, 0, 0, 0u, \"\"},\n";
    out << "};\n\n"
        << "const int " << name << "Size = " << rows.size() << ";\n"
        << "const int " << name << "KeptRows = " << keptRows << ";\n";
    return out.str();
}

bool reportProblems(const ParsedCartridgeFile& parsed, const std::string& input)
{
    for (const TsvProblem& problem : parsed.problems)
        std::cerr << input << ':' << problem.line << ": " << problem.reason << '\n';
    if (!parsed.headerSeen)
        std::cerr << input << ":1: expected the header line naming the fields\n";
    return parsed.problems.empty() && parsed.headerSeen;
}

// Written beside the target and renamed over it, so that a failed or
// interrupted run never leaves a half-written table for the build to use.
bool writeFile(const std::string& path, const std::string& content)
{
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << content;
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
    std::string name = "cartridgeTable";
    if (args.size() >= 2 && args[0] == "--name") {
        name = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() < 2) {
        std::cerr << "usage: make_cartridge_table [--name ARRAY_NAME] OUTPUT.cpp INPUT.tsv...\n";
        return 2;
    }
    const std::string output = args[0];
    std::remove(output.c_str());
    std::vector<CartridgeRow> rows;
    std::size_t keptRows = 0;
    bool good = true;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& input = args[i];
        std::ifstream in(input, std::ios::binary);
        if (!in) {
            std::cerr << input << ": cannot open\n";
            return 1;
        }
        const ParsedCartridgeFile parsed = parseCartridgeFile(in);
        good = reportProblems(parsed, input) && good;
        rows.insert(rows.end(), parsed.rows.begin(), parsed.rows.end());
        if (i == 1)
            keptRows = rows.size();
    }
    if (!good)
        return 1;
    if (!writeFile(output, tableSource(rows, keptRows, name))) {
        std::cerr << output << ": cannot write\n";
        return 1;
    }
    return 0;
}
