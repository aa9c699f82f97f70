// A sub-command's arguments read with getopt_long: "--name VALUE",
// "--name=VALUE", an unambiguous start of a long name, the short aliases and
// the operands, all in the order given.
#pragma once

#include <string>
#include <vector>

namespace sim {

struct LongOption {
    const char* name;  // without the dashes
    bool takes_value;
    char short_name = 0;  // 0: none
};

struct ParsedArgument {
    std::string name;   // "--cart"; empty for an operand
    std::string value;  // the option's value, or the operand
};

struct ArgumentMistake {
    enum class Kind { unknown, missing_value } kind = Kind::unknown;
    // The argument at fault as typed, without an "=VALUE" part ("--bogus",
    // "-x"), or the option whose value is missing ("--cart").
    std::string argument;
};

// `argv` holds the sub-command's arguments only. False at the first argument
// that is not an option of `options`, or an option whose value is missing.
bool read_long_options(int argc, char** argv, const std::vector<LongOption>& options,
                       std::vector<ParsedArgument>& out, ArgumentMistake& mistake);

// Decimal digits only; false for a number that does not fit in 64 bits.
bool parse_unsigned(const std::string& text, unsigned long long& out);

// `path` made absolute against the current folder, so that a daemon that
// leaves the folder still finds it.
std::string absolute_path(const std::string& path);

}  // namespace sim
