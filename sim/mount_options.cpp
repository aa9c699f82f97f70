#include "mount_options.h"

#include "long_options.h"

#include <climits>
#include <functional>
#include <map>

namespace sim {

const char kMountUsage[] =
    "usage: kestrel-devsim mount DIR --cart FILE.nes [--board NAME] [--sav FILE.sav]\n"
    "         [--firmware FW302|FW301|FW300|boot|TEXT] [--stats FILE.json] [--write-log FILE]\n"
    "         [--foreground] [--exit-with-parent] [--erase-ms N] [--erase-never-completes]\n"
    "         [--without-bank-latch-mode]\n"
    "         [--fail-writes WHEN] [--short-reads WHEN] [--empty-reads WHEN]\n"
    "         [--fail-firmware-blocks N,N...] [--firmware-checksum crc16|sum16]\n"
    "         [--vanish-after N] [--fault-seed N]\n"
    "         [--unstable-reads ADDR[-ADDR],...] [--marginal-contact WHEN]\n"
    "         [--stuck-flash-bytes prg|chr:OFFSET,...]\n"
    "         [--prg-flash CHIP] [--chr-flash CHIP]\n"
    "  WHEN: all | ordinals from 1 like 3,5,10-12 | a percentage like 5%\n"
    "  --marginal-contact WHEN: a contact that fails now and then: the bytes read from the\n"
    "    cartridge bus (counted from mount) that WHEN hits come with one bit flipped, e.g.\n"
    "    0.01%; the same --fault-seed gives the same flips on every run\n"
    "  --without-bank-latch-mode: firmware that takes flash_configure's four values as\n"
    "    unlock addresses always, as a device without the bank latch mode would\n"
    "  CHIP: 39SF010A | 39SF020A | 39SF040 | 29F010 | 29F040 | KIB (no id) | KIB:MM:DD (hex id)\n";

namespace {

using Setter = std::function<bool(MountOptions&, const std::string&, std::string&)>;

bool set_number(const std::string& value, unsigned long long& out, std::string& error,
                unsigned long long max = ULLONG_MAX)
{
    if (parse_unsigned(value, out) && out <= max)
        return true;
    error = "not a number from 0 to " + std::to_string(max) + ": " + value;
    return false;
}

const std::map<std::string, Setter>& valued_options()
{
    static const std::map<std::string, Setter> options = {
        {"--cart",
         [](MountOptions& o, const std::string& v, std::string&) {
             o.cart = absolute_path(v);
             return true;
         }},
        {"--board",
         [](MountOptions& o, const std::string& v, std::string&) {
             o.board = v;
             return true;
         }},
        {"--sav",
         [](MountOptions& o, const std::string& v, std::string&) {
             o.sav = absolute_path(v);
             return true;
         }},
        {"--firmware",
         [](MountOptions& o, const std::string& v, std::string&) {
             o.firmware = v;
             return true;
         }},
        {"--stats",
         [](MountOptions& o, const std::string& v, std::string&) {
             o.stats = absolute_path(v);
             return true;
         }},
        {"--write-log",
         [](MountOptions& o, const std::string& v, std::string&) {
             o.write_log = absolute_path(v);
             return true;
         }},
        {"--erase-ms",
         [](MountOptions& o, const std::string& v, std::string& e) {
             unsigned long long n = 0;
             if (!set_number(v, n, e, UINT_MAX))
                 return false;
             o.erase_ms = static_cast<unsigned>(n);
             return true;
         }},
        {"--fail-writes", [](MountOptions& o, const std::string& v,
                             std::string& e) { return FaultWhen::parse(v, o.faults.fail_writes, e); }},
        {"--short-reads", [](MountOptions& o, const std::string& v,
                             std::string& e) { return FaultWhen::parse(v, o.faults.short_reads, e); }},
        {"--empty-reads", [](MountOptions& o, const std::string& v,
                             std::string& e) { return FaultWhen::parse(v, o.faults.empty_reads, e); }},
        {"--fail-firmware-blocks",
         [](MountOptions& o, const std::string& v, std::string& e) {
             return parse_block_list(v, o.failing_firmware_blocks, e);
         }},
        {"--firmware-checksum",
         [](MountOptions& o, const std::string& v, std::string& e) {
             if (parse_firmware_checksum(v, o.firmware_checksum))
                 return true;
             e = "not crc16 or sum16: " + v;
             return false;
         }},
        {"--marginal-contact", [](MountOptions& o, const std::string& v,
                                  std::string& e) { return FaultWhen::parse(v, o.marginal_contact, e); }},
        {"--unstable-reads", [](MountOptions& o, const std::string& v,
                                std::string& e) { return parse_address_ranges(v, o.unstable_reads, e); }},
        {"--stuck-flash-bytes",
         [](MountOptions& o, const std::string& v, std::string& e) {
             return parse_stuck_flash_bytes(v, o.stuck_flash_bytes, e);
         }},
        {"--prg-flash",
         [](MountOptions& o, const std::string& v, std::string& e) {
             FlashChipModel chip;
             if (!parse_flash_chip(v, chip, e))
                 return false;
             o.prg_flash_chip = chip;
             return true;
         }},
        {"--chr-flash",
         [](MountOptions& o, const std::string& v, std::string& e) {
             FlashChipModel chip;
             if (!parse_flash_chip(v, chip, e))
                 return false;
             o.chr_flash_chip = chip;
             return true;
         }},
        {"--vanish-after",
         [](MountOptions& o, const std::string& v, std::string& e) {
             unsigned long long n = 0;
             if (!set_number(v, n, e))
                 return false;
             o.faults.vanish_after = n;
             return true;
         }},
        {"--fault-seed",
         [](MountOptions& o, const std::string& v, std::string& e) {
             unsigned long long n = 0;
             if (!set_number(v, n, e))
                 return false;
             o.faults.seed = n;
             return true;
         }},
    };
    return options;
}

bool set_flag(MountOptions& o, const std::string& name)
{
    if (name == "--foreground")
        o.foreground = true;
    else if (name == "--exit-with-parent")
        o.exit_with_parent = true;
    else if (name == "--erase-never-completes")
        o.erase_never_completes = true;
    else if (name == "--without-bank-latch-mode")
        o.without_bank_latch_mode = true;
    else
        return false;
    return true;
}

std::vector<LongOption> mount_option_table()
{
    std::vector<LongOption> table{{"foreground", false, 'f'},
                                  {"exit-with-parent", false},
                                  {"erase-never-completes", false},
                                  {"without-bank-latch-mode", false}};
    for (const auto& option : valued_options())
        table.push_back({option.first.c_str() + 2, true});
    return table;
}

bool check_mount_options(const MountOptions& o, std::string& error)
{
    if (o.folder.empty())
        error = "no mount folder given";
    else if (o.cart.empty())
        error = "--cart FILE.nes is required";
    else if (o.exit_with_parent && !o.foreground)
        error = "--exit-with-parent needs --foreground";
    return error.empty();
}

}  // namespace

bool parse_mount_options(int argc, char** argv, MountOptions& out, std::string& error)
{
    std::vector<ParsedArgument> args;
    ArgumentMistake mistake;
    if (!read_long_options(argc, argv, mount_option_table(), args, mistake)) {
        error = mistake.kind == ArgumentMistake::Kind::missing_value
                    ? mistake.argument + " needs a value"
                    : "unknown argument: " + mistake.argument;
        return false;
    }
    for (const ParsedArgument& arg : args) {
        if (arg.name.empty()) {
            if (!out.folder.empty()) {
                error = "unknown argument: " + arg.value;
                return false;
            }
            out.folder = absolute_path(arg.value);
        } else if (!set_flag(out, arg.name) && !valued_options().at(arg.name)(out, arg.value, error)) {
            error = arg.name + ": " + error;
            return false;
        }
    }
    return check_mount_options(out, error);
}

}  // namespace sim
