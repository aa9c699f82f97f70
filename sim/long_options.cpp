#include "long_options.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <getopt.h>
#include <unistd.h>

namespace sim {

namespace {

// Long options answer with their index past the range of short names.
constexpr int kFirstLongCode = 256;

std::string name_of(const LongOption& option)
{
    return std::string("--") + option.name;
}

std::string typed_name(const char* arg)
{
    const std::string text = arg;
    return text.compare(0, 2, "--") == 0 ? text.substr(0, text.find('=')) : text;
}

// The option that getopt_long answered with `code`, or null.
const LongOption* option_for(int code, const std::vector<LongOption>& options)
{
    if (code >= kFirstLongCode && code - kFirstLongCode < int(options.size()))
        return &options[code - kFirstLongCode];
    for (const LongOption& option : options)
        if (option.short_name != 0 && option.short_name == code)
            return &option;
    return nullptr;
}

}  // namespace

bool read_long_options(int argc, char** argv, const std::vector<LongOption>& options,
                       std::vector<ParsedArgument>& out, ArgumentMistake& mistake)
{
    // getopt_long reads from argv[1] and permutes what it reads, so it gets
    // a copy with a program name in front.
    std::vector<char*> args{const_cast<char*>("kestrel-devsim")};
    args.insert(args.end(), argv, argv + argc);
    args.push_back(nullptr);
    std::vector<option> table;
    // "-": operands come back in place as code 1; ":": a missing value is
    // told apart from an unknown option.
    std::string short_names = "-:";
    for (size_t i = 0; i < options.size(); ++i) {
        const int has_arg = options[i].takes_value ? required_argument : no_argument;
        table.push_back({options[i].name, has_arg, nullptr, kFirstLongCode + int(i)});
        if (options[i].short_name != 0)
            short_names += std::string(1, options[i].short_name) + (options[i].takes_value ? ":" : "");
    }
    table.push_back({nullptr, 0, nullptr, 0});

    opterr = 0;  // the commands word their own messages
    optind = 0;  // start afresh: GNU getopt keeps state between calls
    int code = 0;
    while ((code = getopt_long(int(args.size()) - 1, args.data(), short_names.c_str(), table.data(),
                               nullptr)) != -1) {
        if (code == 1) {
            out.push_back({std::string(), optarg});
            continue;
        }
        const LongOption* option = option_for(code == ':' || code == '?' ? optopt : code, options);
        if (code == ':') {
            mistake = {ArgumentMistake::Kind::missing_value,
                       option != nullptr ? name_of(*option) : typed_name(args[optind - 1])};
            return false;
        }
        if (code == '?' || option == nullptr) {
            mistake = {ArgumentMistake::Kind::unknown, typed_name(args[optind - 1])};
            return false;
        }
        out.push_back({name_of(*option), optarg != nullptr ? optarg : ""});
    }
    // After "--" everything is an operand.
    for (int i = optind; i < int(args.size()) - 1; ++i)
        out.push_back({std::string(), args[i]});
    return true;
}

bool parse_unsigned(const std::string& text, unsigned long long& out)
{
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    errno = 0;
    out = std::strtoull(text.c_str(), nullptr, 10);
    return errno != ERANGE;
}

std::string absolute_path(const std::string& path)
{
    if (path.empty() || path[0] == '/')
        return path;
    char cwd[PATH_MAX];
    if (!::getcwd(cwd, sizeof cwd))
        return path;
    return std::string(cwd) + "/" + path;
}

}  // namespace sim
