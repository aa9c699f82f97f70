// How much of the cartridges people own our mapper scripts reach, by two
// measures:
//
// - the board census of the known-cartridge table (data/board_rows.tsv):
//   the share of the table's rows whose board has a mapper number with a
//   script;
// - a list of real cartridges (one entry per dump: a name line, then
//   "crc,crc,16-byte header in hex", then a blank line): the share of the
//   entries whose header's mapper has a script. NES 2.0 headers carry
//   mapper numbers above 255.
//
//   mapper_coverage --boards FILE --scripts DIR [--list FILE] [--require PERCENT] [--missing N]
//
// Prints both figures and, for each measure, the commonest boards or mapper
// numbers still without a script. Exit status: 0, or 1 for unreadable input,
// 2 when a measure is below --require, 77 when the list is missing (the
// census figure is still printed).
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

// The mapper number of a 16-byte header written as 32 hex digits.
int header_mapper(const std::string& hex)
{
    const int flags6 = hex_byte(hex, 12);
    const int flags7 = hex_byte(hex, 14);
    int mapper = (flags6 >> 4) | (flags7 & 0xF0);
    if ((flags7 & 0x0C) == 0x08)
        mapper |= (hex_byte(hex, 16) & 0x0F) << 8;
    return mapper;
}

bool count_list(const std::string& path, const std::set<int>& scripts, Tally& tally)
{
    std::ifstream in(path);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::vector<std::string> fields = split(line, ',');
        if (fields.size() != 3 || fields[2].size() != 32 || fields[2].compare(0, 8, "4E45531A") != 0)
            continue;  // a name line or a blank one
        int mapper = 0;
        try {
            mapper = header_mapper(fields[2]);
        } catch (const std::exception&) {
            std::cerr << path << ":" << number << ": the header is not hexadecimal\n";
            return false;
        }
        ++tally.total;
        if (scripts.count(mapper))
            ++tally.covered;
        else
            ++tally.uncovered["mapper " + std::to_string(mapper)];
    }
    if (tally.total == 0) {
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

void print_missing(const Tally& tally, int count, const char* unit)
{
    std::vector<std::pair<std::string, long>> missing(tally.uncovered.begin(), tally.uncovered.end());
    std::stable_sort(missing.begin(), missing.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    if (missing.size() > static_cast<size_t>(count))
        missing.resize(static_cast<size_t>(count));
    std::cout << "  commonest without a script:";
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
              << " rows have a board with a script (" << percent_text(census.percent()) << ")\n";
    print_missing(census, options.missing, "rows");

    bool below = options.require >= 0 && census.percent() < options.require;
    if (options.list.empty() || !std::filesystem::exists(options.list)) {
        std::cout << "Cartridge list: " << (options.list.empty() ? "not given" : options.list + " not found")
                  << "; not counted\n";
        return below ? 2 : 77;
    }
    Tally list;
    if (!count_list(options.list, scripts, list))
        return 1;
    std::cout << "Cartridge list: " << list.covered << " of " << list.total
              << " entries have a mapper with a script (" << percent_text(list.percent()) << ")\n";
    print_missing(list, options.missing, "entries");
    below = below || (options.require >= 0 && list.percent() < options.require);
    if (below)
        std::cout << "Below the required " << percent_text(options.require) << "\n";
    return below ? 2 : 0;
}
