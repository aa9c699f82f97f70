// kestrel-devsim make-cart: a synthetic .nes image in which every 256-byte
// block of PRG and CHR differs, so that a dump shows any wrong bank.
#include "long_options.h"
#include "atomic_file.h"
#include "sim_commands.h"
#include "sim/boards/synthetic_cart.h"

#include <cstdint>
#include <cstdio>

namespace sim {

namespace {

const char kUsage[] = "usage: kestrel-devsim make-cart --mapper N --prg SIZE --chr SIZE [--battery]\n"
                      "         [--mirroring h|v|4] [--seed N] --out FILE.nes\n"
                      "  SIZE: bytes, or with a K or M suffix (32K, 1M); --chr 0 gives CHR RAM\n";

// "32768", "32K", "32KiB", "1M".
bool parse_size(std::string text, size_t& out)
{
    size_t unit = 1;
    if (text.size() > 3 && text.compare(text.size() - 3, 3, "iB") == 0)
        text.resize(text.size() - 2);
    if (!text.empty() && (text.back() == 'K' || text.back() == 'k'))
        unit = 1024;
    else if (!text.empty() && (text.back() == 'M' || text.back() == 'm'))
        unit = 1024 * 1024;
    if (unit != 1)
        text.pop_back();
    unsigned long long n = 0;
    if (!parse_unsigned(text, n) || n > SIZE_MAX / unit)
        return false;
    out = static_cast<size_t>(n) * unit;
    return true;
}

bool parse_mirroring(const std::string& text, CartImage::Mirroring& out)
{
    if (text == "h")
        out = CartImage::Mirroring::Horizontal;
    else if (text == "v")
        out = CartImage::Mirroring::Vertical;
    else if (text == "4")
        out = CartImage::Mirroring::FourScreen;
    else
        return false;
    return true;
}

bool parse_option(const std::string& name, const std::string& value, SyntheticCartSpec& spec,
                  std::string& out_path)
{
    unsigned long long n = 0;
    if (name == "--mapper" && parse_unsigned(value, n) && n < 4096)
        spec.mapper = static_cast<int>(n);
    else if (name == "--prg")
        return parse_size(value, spec.prg_bytes);
    else if (name == "--chr")
        return parse_size(value, spec.chr_bytes);
    else if (name == "--mirroring")
        return parse_mirroring(value, spec.mirroring);
    else if (name == "--seed" && parse_unsigned(value, n) && n <= 0xFFFF)
        spec.seed = static_cast<uint16_t>(n);
    else if (name == "--out")
        out_path = value;
    else
        return false;
    return true;
}

int usage_error(const std::string& message)
{
    std::fprintf(stderr, "kestrel-devsim make-cart: %s\n%s", message.c_str(), kUsage);
    return 2;
}

}  // namespace

int run_make_cart(int argc, char** argv)
{
    SyntheticCartSpec spec;
    std::string out_path;
    std::vector<ParsedArgument> args;
    ArgumentMistake mistake;
    const std::vector<LongOption> options{{"help", false, 'h'}, {"battery", false}, {"mapper", true},
                                          {"prg", true},        {"chr", true},      {"mirroring", true},
                                          {"seed", true},       {"out", true}};
    if (!read_long_options(argc, argv, options, args, mistake))
        return usage_error("bad argument: " + mistake.argument);
    for (const ParsedArgument& arg : args) {
        if (arg.name == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg.name == "--battery")
            spec.battery = true;
        else if (arg.name.empty() || !parse_option(arg.name, arg.value, spec, out_path))
            return usage_error("bad argument: " +
                               (arg.name.empty() ? arg.value : arg.name + " " + arg.value));
    }
    std::string error;
    if (out_path.empty())
        return usage_error("--out FILE.nes is required");
    if (!check_synthetic_cart_spec(spec, error))
        return usage_error(error);
    const std::vector<uint8_t> image = make_synthetic_cart(spec);
    if (!write_file_atomically(out_path, image.data(), image.size(), true, error)) {
        std::fprintf(stderr, "kestrel-devsim make-cart: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace sim
