// kestrel-devsim make-firmware: a 49152-byte test firmware image and the 48
// block checksums the simulated boot loader will report for it.
#include "long_options.h"
#include "atomic_file.h"
#include "firmware_state.h"
#include "sim_commands.h"
#include "test_firmware.h"

#include <cstdio>

namespace sim {

namespace {

const char kUsage[] = "usage: kestrel-devsim make-firmware --out IMAGE [--checksums FILE]\n"
                      "         [--version TEXT] [--seed N] [--checksum crc16|sum16]\n"
                      "  writes IMAGE (49152 bytes) and FILE (default IMAGE.checksums): 48\n"
                      "  little-endian 16-bit block checksums, 96 bytes, of the kind a device\n"
                      "  mounted with the same --firmware-checksum reports (default crc16)\n";

int usage_error(const std::string& message)
{
    std::fprintf(stderr, "kestrel-devsim make-firmware: %s\n%s", message.c_str(), kUsage);
    return 2;
}

std::vector<uint8_t> checksum_table(const std::vector<uint8_t>& image, FirmwareChecksum kind)
{
    std::vector<uint8_t> table;
    for (uint16_t sum : firmware_checksums(image, kind)) {
        table.push_back(static_cast<uint8_t>(sum));
        table.push_back(static_cast<uint8_t>(sum >> 8));
    }
    return table;
}

}  // namespace

int run_make_firmware(int argc, char** argv)
{
    std::string out_path;
    std::string checksums_path;
    std::string version = kCurrentApplication;
    unsigned long long seed = 0;
    bool seed_given = false;
    FirmwareChecksum checksum = FirmwareChecksum::crc16;
    std::vector<ParsedArgument> args;
    ArgumentMistake mistake;
    const std::vector<LongOption> options{
        {"help", false, 'h'}, {"out", true}, {"checksums", true}, {"version", true}, {"seed", true}, {"checksum", true}};
    if (!read_long_options(argc, argv, options, args, mistake))
        return usage_error(mistake.kind == ArgumentMistake::Kind::missing_value
                               ? mistake.argument + " needs a value"
                               : "bad argument: " + mistake.argument);
    for (const ParsedArgument& arg : args) {
        const std::string& name = arg.name;
        const std::string& value = arg.value;
        if (name == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (name == "--out")
            out_path = value;
        else if (name == "--checksums")
            checksums_path = value;
        else if (name == "--version")
            version = expand_firmware_name(value);
        else if (name == "--checksum" && parse_firmware_checksum(value, checksum))
            continue;
        else if (name == "--seed" && parse_unsigned(value, seed))
            seed_given = true;
        else
            return usage_error("bad argument: " + (name.empty() ? value : name + " " + value));
    }
    if (out_path.empty())
        return usage_error("--out IMAGE is required");
    if (checksums_path.empty())
        checksums_path = out_path + ".checksums";
    const std::vector<uint8_t> image =
        make_test_firmware(version, seed_given ? seed : default_firmware_seed(version));
    const std::vector<uint8_t> table = checksum_table(image, checksum);
    std::string error;
    if (!write_file_atomically(out_path, image.data(), image.size(), true, error) ||
        !write_file_atomically(checksums_path, table.data(), table.size(), true, error)) {
        std::fprintf(stderr, "kestrel-devsim make-firmware: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace sim
