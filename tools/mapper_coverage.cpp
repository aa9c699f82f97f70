// How much of the cartridges people own our mapper scripts reach, by two
// measures:
//
// - the board census of the known-cartridge table (data/board_rows.tsv):
//   the share of the table's rows whose board has a mapper number with a
//   script;
//   the census gives no sizes, so this share counts mapper numbers only;
// - a list of real cartridges (one entry per dump: a name line, then
//   "crc,crc,16-byte header in hex", then a blank line): the share of the
//   entries whose mapper's script takes the PRG and CHR sizes (and the
//   submapper) of the entry's header, as the script's SIZES declares them.
//   NES 2.0 headers carry mapper numbers above 255 and large sizes. The
//   share by mapper number alone is printed beside it.
//
//   mapper_coverage --boards FILE --scripts DIR [--list FILE] [--require PERCENT]
//                   [--require-table PERCENT] [--missing N]
//
// Prints the figures and, for each measure, the commonest boards, mapper
// numbers or sizes left out, with the reason. --require holds the list's
// size-aware share (and the table's, unless --require-table is given).
// Exit status: 0, or 1 for unreadable input, 2 when a measure is below what
// is required, 77 when the list is missing (the census figure is still
// printed).
#include "ines/ines_header.h"
#include "jobs/script_sizes.h"

#include <QString>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Options {
    std::string boards;
    std::string scripts;
    std::string list;
    double require = -1;
    double requireTable = -1;
    int missing = 15;
};

struct Tally {
    long covered = 0;
    long total = 0;
    std::map<std::string, long> uncovered;  // board or mapper number -> rows or entries

    double percent() const { return total ? 100.0 * covered / total : 0; }
};

bool parse_options(int argc, char** argv, Options& options)
{
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--boards")
            options.boards = value;
        else if (name == "--scripts")
            options.scripts = value;
        else if (name == "--list")
            options.list = value;
        else if (name == "--require")
            options.require = std::stod(value);
        else if (name == "--require-table")
            options.requireTable = std::stod(value);
        else if (name == "--missing")
            options.missing = std::stoi(value);
        else
            return false;
    }
    return argc % 2 == 1 && !options.boards.empty() && !options.scripts.empty();
}

// Mapper numbers N with a file N.nut in the folder.
std::set<int> scripted_mappers(const std::string& folder)
{
    std::set<int> mappers;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        const size_t dot = name.find(".nut");
        if (dot == 0 || dot == std::string::npos || dot + 4 != name.size())
            continue;
        const std::string number = name.substr(0, dot);
        if (std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
            mappers.insert(std::stoi(number));
    }
    return mappers;
}

std::vector<std::string> split(const std::string& line, char separator)
{
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, separator))
        fields.push_back(field);
    if (!line.empty() && line.back() == separator)
        fields.emplace_back();
    return fields;
}

// board <TAB> rows <TAB> mapper number or empty, after a header line.
bool count_census(const std::string& path, const std::set<int>& scripts, Tally& tally)
{
    std::ifstream in(path);
    if (!in) {
        std::cerr << path << ": cannot be read\n";
        return false;
    }
    std::string line;
    std::getline(in, line);
    for (int number = 2; std::getline(in, line); ++number) {
        const std::vector<std::string> fields = split(line, '\t');
        if (fields.size() != 3 || fields[1].empty()) {
            std::cerr << path << ":" << number << ": expected board, rows and mapper number\n";
            return false;
        }
        const long rows = std::stol(fields[1]);
        tally.total += rows;
        if (!fields[2].empty() && scripts.count(std::stoi(fields[2])))
            tally.covered += rows;
        else
            tally.uncovered[fields[0] + (fields[2].empty() ? " (no mapper number)"
                                                           : " (mapper " + fields[2] + ")")] += rows;
    }
    return true;
}

int hex_byte(const std::string& text, size_t at)
{
    return std::stoi(text.substr(at, 2), nullptr, 16);
}

// What a list entry's 16-byte header (32 hex digits) says of the cartridge.
struct HeaderFacts {
    int mapper = 0;
    int submapper = 0;
    int64_t prg = 0;
    int64_t chr = 0;
};

// The list names images: exponent-form sizes are read, and byte 7 is the
// mapper's high nibble.
constexpr ines::ReadPolicy kListHeaderPolicy{ines::ExponentSizes::Accept, ines::MapperHighNibble::Always};

// Bytes 8 and 9 are looked at only in the NES 2.0 layout, where they mean
// something; an iNES 1.0 entry may hold anything there.
HeaderFacts header_facts(const std::string& hex)
{
    uint8_t header[ines::kHeaderSize] = {'N', 'E', 'S', 0x1A};
    for (size_t byte = 4; byte < 8; ++byte)
        header[byte] = static_cast<uint8_t>(hex_byte(hex, 2 * byte));
    if (ines::is_nes2(header)) {
        header[8] = static_cast<uint8_t>(hex_byte(hex, 16));
        header[9] = static_cast<uint8_t>(hex_byte(hex, 18));
    }
    ines::Header read;
    ines::read_header(header, ines::kHeaderSize, kListHeaderPolicy, read);
    HeaderFacts facts;
    facts.mapper = read.mapper;
    facts.submapper = read.submapper;
    facts.prg = read.prg.bytes;
    facts.chr = read.chr.bytes;
    return facts;
}

std::string kib_text(int64_t bytes)
{
    if (bytes == 0)
        return "none";
    if (bytes % (1 << 20) == 0)
        return std::to_string(bytes >> 20) + " MiB";
    if (bytes % 1024 == 0)
        return std::to_string(bytes / 1024) + " KiB";
    return std::to_string(bytes) + " bytes";
}

// The sizes of each script, read once per submapper (a script's top level
// may declare them by SUBMAPPER).
class ScriptTable {
public:
    ScriptTable(const std::string& folder, const std::set<int>& mappers) : folder_(folder), mappers_(mappers)
    {
    }

    // Empty when the script takes the entry; else why it does not.
    std::string refusal(const HeaderFacts& facts)
    {
        if (!mappers_.count(facts.mapper))
            return "no script";
        const Entry& entry = entry_for(facts.mapper, facts.submapper);
        if (!entry.readable)
            return "its sizes cannot be read (" + entry.reason + ")";
        if (!entry.sizes.declared)
            return "its script declares no sizes";
        if (facts.prg <= 0 || facts.prg > INT32_MAX || facts.chr < 0 || facts.chr > INT32_MAX)
            return "sizes no script can take";
        const auto prg = static_cast<int32_t>(facts.prg);
        const auto chr = static_cast<int32_t>(facts.chr);
        if (entry.sizes.acceptsRom(prg, chr, facts.submapper))
            return {};
        const std::vector<int32_t> prgs = entry.sizes.prgSizes(facts.submapper);
        if (prgs.empty())
            return "no board of submapper " + std::to_string(facts.submapper);
        if (std::find(prgs.begin(), prgs.end(), prg) == prgs.end())
            return "PRG " + kib_text(prg) + " is not in its sizes";
        return "CHR " + kib_text(chr) + " beside PRG " + kib_text(prg) + " is not in its sizes";
    }

private:
    struct Entry {
        bool readable = false;
        ScriptSizes sizes;
        std::string reason;
    };

    const Entry& entry_for(int mapper, int submapper)
    {
        const auto key = std::make_pair(mapper, submapper);
        auto found = entries_.find(key);
        if (found != entries_.end())
            return found->second;
        const QString path =
            QString::fromStdString(folder_) + QStringLiteral("/") + QString::number(mapper) + ".nut";
        QString reason;
        Entry entry;
        entry.readable = read_script_sizes(path, entry.sizes, reason, submapper);
        entry.reason = reason.toStdString();
        return entries_[key] = entry;
    }

    std::string folder_;
    std::set<int> mappers_;
    std::map<std::pair<int, int>, Entry> entries_;
};

struct ListTally {
    Tally bySizes;   // the script takes the entry's sizes
    Tally byMapper;  // the mapper number has a script
    long noScript = 0;
    long sizesRefused = 0;
};

bool count_list(const std::string& path, const std::set<int>& scripts, ScriptTable& table, ListTally& tally)
{
    std::ifstream in(path);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::vector<std::string> fields = split(line, ',');
        if (fields.size() != 3 || fields[2].size() != 32 || fields[2].compare(0, 8, "4E45531A") != 0)
            continue;  // a name line or a blank one
        HeaderFacts facts;
        try {
            facts = header_facts(fields[2]);
        } catch (const std::exception&) {
            std::cerr << path << ":" << number << ": the header is not hexadecimal\n";
            return false;
        }
        ++tally.bySizes.total;
        ++tally.byMapper.total;
        const std::string mapper = "mapper " + std::to_string(facts.mapper);
        if (scripts.count(facts.mapper))
            ++tally.byMapper.covered;
        else
            ++tally.byMapper.uncovered[mapper];
        const std::string refusal = table.refusal(facts);
        if (refusal.empty()) {
            ++tally.bySizes.covered;
        } else {
            ++(refusal == "no script" ? tally.noScript : tally.sizesRefused);
            const std::string sub = facts.submapper ? "." + std::to_string(facts.submapper) : "";
            ++tally.bySizes.uncovered[mapper + sub + ": " + refusal];
        }
    }
    if (tally.bySizes.total == 0) {
        std::cerr << path << ": no entries\n";
        return false;
    }
    return true;
}

std::string percent_text(double percent)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.1f %%", percent);
    return text;
}

void print_missing(const Tally& tally, int count, const char* unit, const char* heading)
{
    std::vector<std::pair<std::string, long>> missing(tally.uncovered.begin(), tally.uncovered.end());
    std::stable_sort(missing.begin(), missing.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    if (missing.size() > static_cast<size_t>(count))
        missing.resize(static_cast<size_t>(count));
    std::cout << "  " << heading << ":";
    for (const auto& [name, n] : missing)
        std::cout << "\n    " << name << ": " << n << " " << unit;
    std::cout << "\n";
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    try {
        if (!parse_options(argc, argv, options)) {
            std::cerr
                << "usage: mapper_coverage --boards FILE --scripts DIR [--list FILE] [--require PERCENT] "
                   "[--missing N]\n";
            return 1;
        }
    } catch (const std::exception&) {
        std::cerr << "mapper_coverage: --require and --missing take numbers\n";
        return 1;
    }
    const std::set<int> scripts = scripted_mappers(options.scripts);
    if (scripts.empty()) {
        std::cerr << options.scripts << ": no mapper scripts\n";
        return 1;
    }
    std::cout << scripts.size() << " mapper scripts\n";

    Tally census;
    try {
        if (!count_census(options.boards, scripts, census))
            return 1;
    } catch (const std::exception&) {
        std::cerr << options.boards << ": a row count or mapper number is not a number\n";
        return 1;
    }
    std::cout << "Known-cartridge table: " << census.covered << " of " << census.total
              << " rows have a board with a script (" << percent_text(census.percent())
              << "; by mapper number: the census gives no sizes)\n";
    print_missing(census, options.missing, "rows", "commonest without a script");

    const double requireTable = options.requireTable >= 0 ? options.requireTable : options.require;
    bool below = requireTable >= 0 && census.percent() < requireTable;
    if (below)
        std::cout << "Table below the required " << percent_text(requireTable) << "\n";
    if (options.list.empty() || !std::filesystem::exists(options.list)) {
        std::cout << "Cartridge list: " << (options.list.empty() ? "not given" : options.list + " not found")
                  << "; not counted\n";
        return below ? 2 : 77;
    }
    ScriptTable table(options.scripts, scripts);
    ListTally list;
    if (!count_list(options.list, scripts, table, list))
        return 1;
    std::cout << "Cartridge list: " << list.bySizes.covered << " of " << list.bySizes.total
              << " entries have a script that takes their sizes (" << percent_text(list.bySizes.percent())
              << ")\n";
    std::cout << "  by mapper number alone: " << list.byMapper.covered << " of " << list.byMapper.total
              << " (" << percent_text(list.byMapper.percent()) << ")\n";
    std::cout << "  left out: " << list.noScript << " entries whose mapper has no script, "
              << list.sizesRefused << " whose sizes or submapper its script does not take\n";
    print_missing(list.bySizes, options.missing, "entries", "commonest left out, with the reason");
    if (options.require >= 0 && list.bySizes.percent() < options.require) {
        std::cout << "List below the required " << percent_text(options.require) << "\n";
        below = true;
    }
    return below ? 2 : 0;
}
