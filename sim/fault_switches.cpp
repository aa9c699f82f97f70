#include "fault_switches.h"

#include "firmware_flash.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace sim {

uint64_t mix(uint64_t z)
{
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

namespace {

bool parse_number(const std::string& text, uint64_t& out)
{
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    // strtoull saturates past 2^64 - 1; a number that does not fit is wrong
    // usage, not "every write".
    errno = 0;
    out = std::strtoull(text.c_str(), nullptr, 10);
    return errno != ERANGE;
}

bool parse_range(const std::string& item, std::pair<uint64_t, uint64_t>& out)
{
    const size_t dash = item.find('-');
    if (dash == std::string::npos)
        return parse_number(item, out.first) && parse_number(item, out.second) && out.first > 0;
    return parse_number(item.substr(0, dash), out.first) && parse_number(item.substr(dash + 1), out.second) &&
           out.first > 0 && out.first <= out.second;
}

bool parse_percent(const std::string& text, double& out)
{
    char* end = nullptr;
    const std::string number = text.substr(0, text.size() - 1);
    out = std::strtod(number.c_str(), &end);
    return !number.empty() && *end == '\0' && out >= 0 && out <= 100;
}

// "0x1F" in hex or "31" in decimal, below `limit`.
bool parse_offset(const std::string& text, uint64_t limit, uint32_t& out)
{
    const bool hex = text.size() > 2 && (text.compare(0, 2, "0x") == 0 || text.compare(0, 2, "0X") == 0);
    const std::string digits = hex ? text.substr(2) : text;
    if (digits.empty() || digits.size() > 10 ||
        digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") != std::string::npos)
        return false;
    const uint64_t value = std::strtoull(digits.c_str(), nullptr, hex ? 16 : 10);
    if (value >= limit)
        return false;
    out = static_cast<uint32_t>(value);
    return true;
}

}  // namespace

bool parse_address_ranges(const std::string& text, AddressRanges& out, std::string& error)
{
    std::istringstream items(text);
    std::string item;
    while (std::getline(items, item, ',')) {
        const size_t dash = item.find('-');
        std::pair<uint32_t, uint32_t> range;
        const bool ok =
            dash == std::string::npos
                ? parse_offset(item, 0x10000, range.first) && parse_offset(item, 0x10000, range.second)
                : parse_offset(item.substr(0, dash), 0x10000, range.first) &&
                      parse_offset(item.substr(dash + 1), 0x10000, range.second) &&
                      range.first <= range.second;
        if (!ok) {
            error = "expected bus addresses from 0 to 0xFFFF like 0x8000-0x80FF,0xC123: " + text;
            return false;
        }
        out.push_back(range);
    }
    if (out.empty()) {
        error = "empty address list";
        return false;
    }
    return true;
}

bool parse_stuck_flash_bytes(const std::string& text, StuckFlashBytes& out, std::string& error)
{
    std::istringstream items(text);
    std::string item;
    while (std::getline(items, item, ',')) {
        const size_t colon = item.find(':');
        const std::string chip = item.substr(0, colon);
        uint32_t offset = 0;
        const bool known = chip == "prg" || chip == "chr";
        if (colon == std::string::npos || !known ||
            !parse_offset(item.substr(colon + 1), 1ull << 32, offset)) {
            error = "expected prg:OFFSET or chr:OFFSET, comma-separated: " + text;
            return false;
        }
        (chip == "prg" ? out.prg : out.chr).push_back(offset);
    }
    if (out.prg.empty() && out.chr.empty()) {
        error = "empty list of flash bytes";
        return false;
    }
    return true;
}

bool FaultWhen::parse(const std::string& text, FaultWhen& out, std::string& error)
{
    out = FaultWhen();
    if (text == "all") {
        out.kind_ = Kind::Always;
        return true;
    }
    if (!text.empty() && text.back() == '%') {
        out.kind_ = Kind::Random;
        if (parse_percent(text, out.percent_))
            return true;
        error = "not a percentage from 0 to 100: " + text;
        return false;
    }
    out.kind_ = Kind::Listed;
    std::istringstream items(text);
    std::string item;
    while (std::getline(items, item, ',')) {
        std::pair<uint64_t, uint64_t> range;
        if (!parse_range(item, range)) {
            error = "expected \"all\", \"N%\" or numbers from 1 like 3,5,10-12: " + text;
            return false;
        }
        out.ranges_.push_back(range);
    }
    if (out.ranges_.empty()) {
        error = "empty fault list";
        return false;
    }
    return true;
}

bool FaultWhen::hits(uint64_t ordinal, uint64_t seed, uint64_t salt) const
{
    switch (kind_) {
    case Kind::Never:
        return false;
    case Kind::Always:
        return true;
    case Kind::Listed:
        for (const auto& [first, last] : ranges_) {
            if (ordinal >= first && ordinal <= last)
                return true;
        }
        return false;
    case Kind::Random:
        // A pure function of (seed, switch, ordinal): the same operation is hit
        // on every run and platform, whatever else happened before it.
        return static_cast<double>(mix(seed ^ mix(salt) ^ mix(mix(ordinal))) >> 11) * 0x1.0p-53 * 100 <
               percent_;
    }
    return false;
}

bool parse_block_list(const std::string& text, std::vector<int>& out, std::string& error)
{
    std::istringstream items(text);
    std::string item;
    while (std::getline(items, item, ',')) {
        uint64_t block = 0;
        if (!parse_number(item, block) || block >= kFirmwareBlocks) {
            error = "firmware blocks are numbered 0 to 47: " + text;
            return false;
        }
        out.push_back(static_cast<int>(block));
    }
    if (out.empty()) {
        error = "empty block list";
        return false;
    }
    return true;
}

}  // namespace sim
