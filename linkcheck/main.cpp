// kestrel-linkcheck: runs the device link end to end without Qt and without
// the script engine, so that it can be built and run wherever the device core
// compiles (Windows included, where the window cannot be built here).
//
//   kestrel-linkcheck [--hint TEXT] [--old-adapter]
//                     [--dump OUT.nes [--prg 16K|32K] [--chr 0|8K] [--mirroring h|v]]
//
// Finds the device, prints its root, firmware version and what a simulated
// device simulates, sends the initialisation command, reads the 8 KiB that
// the cartridge shows at $E000 and prints their CRC-32. With --dump it also
// backs up an NROM cartridge through the command set into OUT.nes.
#include "nrom_dump.h"

#include "device/commands.h"
#include "device/device_ops.h"
#include "device/simulator_identity.h"
#include "device/volume.h"

#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kExitSuccess = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kExitNoDevice = 3;

constexpr int kInfoAddress = 0xE000;
constexpr int kInfoLength = 8192;

struct Options {
    std::string hint = "NES";
    bool oldAdapter = false;
    std::string dumpPath;
    NromLayout layout;
};

const char kUsage[] =
    "usage: kestrel-linkcheck [--hint TEXT] [--old-adapter]\n"
    "                         [--dump OUT.nes [--prg 16K|32K] [--chr 0|8K] [--mirroring h|v]]\n";

int usage_error(const std::string& message)
{
    std::fprintf(stderr, "kestrel-linkcheck: %s\n%s", message.c_str(), kUsage);
    return kExitUsage;
}

// "16K", "32K", "8K", "0" or a plain byte count; -1 when it is none of those.
long parse_size(const std::string& text)
{
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || value < 0)
        return -1;
    if (*end == 'K' || *end == 'k') {
        value *= 1024;
        ++end;
    }
    return *end == '\0' ? value : -1;
}

// Returns -1 when the options are fine, otherwise the exit status.
int parse_options(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--old-adapter") {
            options.oldAdapter = true;
        } else if (arg == "-h" || arg == "--help") {
            std::fputs(kUsage, stdout);
            return kExitSuccess;
        } else if (arg == "--hint" || arg == "--dump" || arg == "--prg" || arg == "--chr" ||
                   arg == "--mirroring") {
            if (!hasValue)
                return usage_error(arg + " needs a value");
            const std::string value = argv[++i];
            if (arg == "--hint") {
                options.hint = value;
            } else if (arg == "--dump") {
                options.dumpPath = value;
            } else if (arg == "--prg") {
                options.layout.prgSize = parse_size(value);
                if (options.layout.prgSize != 0x4000 && options.layout.prgSize != 0x8000)
                    return usage_error("--prg is 16K or 32K, not '" + value + "'");
            } else if (arg == "--chr") {
                options.layout.chrSize = parse_size(value);
                if (options.layout.chrSize != 0 && options.layout.chrSize != 0x2000)
                    return usage_error("--chr is 0 or 8K, not '" + value + "'");
            } else if (value == "h" || value == "v") {
                options.layout.vertical = value == "v";
            } else {
                return usage_error("--mirroring is h or v, not '" + value + "'");
            }
        } else {
            return usage_error("unknown argument '" + arg + "'");
        }
    }
    return -1;
}

std::string printable(const uint8_t* bytes, size_t length)
{
    std::string text;
    for (size_t i = 0; i < length && bytes[i] != 0; ++i)
        text += (bytes[i] >= 0x20 && bytes[i] < 0x7F) ? static_cast<char>(bytes[i]) : '?';
    return text;
}

int fail(const char* message)
{
    std::fprintf(stderr, "%s\n", message);
    return kExitFailed;
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    const int parsed = parse_options(argc, argv, options);
    if (parsed >= 0)
        return parsed;

    if (!find_device(options.hint.c_str())) {
        std::fprintf(stderr, "Can not found Cartlink.\n");
        return kExitNoDevice;
    }
    std::printf("Device: %s\n", device_root);
    std::string simulates;
    const bool simulated = read_simulator_identity(simulates);
    uint8_t version[kVersionLength] = {};
    if (!read_version(version, sizeof version))
        return fail("Read device error,Please check device.");
    std::printf("Version: %s\n", printable(version, sizeof version).c_str());
    if (simulated)
        std::printf("Simulated: %s\n", simulates.empty() ? "yes" : ("yes (" + simulates + ")").c_str());

    if (device_init(options.oldAdapter ? 1 : 0) == 0)
        return fail("Initialize device error.");
    std::vector<uint8_t> block(kInfoLength);
    if (device_ops.read_cpu(kInfoAddress, block.data(), kInfoLength) != kInfoLength)
        return fail("Read ROM error.");
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), block.data(), kInfoLength);
    std::printf("CRC-32 of $E000-$FFFF: %08lX\n", static_cast<unsigned long>(crc));
    std::fflush(stdout);

    if (options.dumpPath.empty())
        return kExitSuccess;
    std::string error;
    if (!dump_nrom(options.layout, options.dumpPath.c_str(), error))
        return fail(error.c_str());
    std::printf("Dumped: PRG %ld KiB, CHR %ld KiB to %s\n", options.layout.prgSize / 1024,
                options.layout.chrSize / 1024, options.dumpPath.c_str());
    return kExitSuccess;
}
