#include "counters.h"

#include <cstdio>
#include <sstream>

namespace sim {

namespace {

std::string command_key(uint16_t command)
{
    char key[8];
    std::snprintf(key, sizeof key, "%04X", command);
    return key;
}

void write_sectors(std::ostringstream& out, const std::map<uint16_t, uint64_t>& sectors)
{
    out << "  \"sectors\": {";
    const char* separator = "";
    for (const auto& [command, count] : sectors) {
        out << separator << "\"" << command_key(command) << "\": " << count;
        separator = ", ";
    }
    out << "},\n";
}

}  // namespace

std::string counters_json(const Counters& c, bool final)
{
    std::ostringstream out;
    out << "{\n";
    out << "  \"batches\": " << c.batches << ",\n";
    write_sectors(out, c.sectors);
    out << "  \"bytes_read\": {\"K-DRIVER.DMP\": " << c.driver_bytes_read
        << ", \"DUMP.ROM\": " << c.dump_bytes_read << "},\n";
    out << "  \"bytes_written\": " << c.bytes_written << ",\n";
    out << "  \"protocol_errors\": " << c.protocol_errors << ",\n";
    out << "  \"flash_bytes_programmed\": {\"prg\": " << c.prg_bytes_programmed
        << ", \"chr\": " << c.chr_bytes_programmed << "},\n";
    out << "  \"firmware_bytes_programmed\": " << c.firmware_bytes_programmed << ",\n";
    out << "  \"faults_injected\": " << c.faults_injected << ",\n";
    out << "  \"vanished\": " << (c.vanished ? "true" : "false") << ",\n";
    out << "  \"final\": " << (final ? "true" : "false") << "\n";
    out << "}\n";
    return out.str();
}

}  // namespace sim
