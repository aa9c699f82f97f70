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

// The texts are the simulator's own, but a quote or backslash must still
// not break the file.
std::string json_string(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        if (static_cast<unsigned char>(c) < 0x20)
            continue;
        out += c;
    }
    return out + "\"";
}

template <typename Map, typename KeyText>
void write_counts(std::ostringstream& out, const char* name, const Map& counts, KeyText key_text)
{
    out << "  \"" << name << "\": {";
    const char* separator = "";
    for (const auto& [key, count] : counts) {
        out << separator << json_string(key_text(key)) << ": " << count;
        separator = ", ";
    }
    out << "},\n";
}

}  // namespace

const char* protocol_error_name(ProtocolError error)
{
    switch (error) {
    case ProtocolError::Frame:
        return "frame";
    case ProtocolError::ShortPiece:
        return "short_piece";
    case ProtocolError::UnknownCommand:
        return "unknown_command";
    case ProtocolError::BootLoader:
        return "boot_loader";
    case ProtocolError::Refused:
        return "refused";
    case ProtocolError::UnusedBytes:
        return "unused_bytes";
    case ProtocolError::WriteLength:
        return "write_length";
    case ProtocolError::BadValue:
        return "bad_value";
    }
    return "unknown";
}

void Counters::note_protocol_error(ProtocolError error, const std::string& where_and_what)
{
    ++protocol_errors;
    ++protocol_errors_by_kind[protocol_error_name(error)];
    if (first_protocol_error.empty())
        first_protocol_error = where_and_what;
}

std::string counters_json(const Counters& c, bool final)
{
    std::ostringstream out;
    out << "{\n";
    out << "  \"batches\": " << c.batches << ",\n";
    write_counts(out, "sectors", c.sectors, command_key);
    out << "  \"bytes_read\": {\"K-DRIVER.DMP\": " << c.driver_bytes_read
        << ", \"DUMP.ROM\": " << c.dump_bytes_read << "},\n";
    out << "  \"bytes_written\": " << c.bytes_written << ",\n";
    out << "  \"cpu_writes_below_8000\": " << c.cpu_writes_below_8000 << ",\n";
    out << "  \"protocol_errors\": " << c.protocol_errors << ",\n";
    write_counts(out, "protocol_errors_by_kind", c.protocol_errors_by_kind,
                 [](const std::string& kind) { return kind; });
    out << "  \"first_protocol_error\": " << json_string(c.first_protocol_error) << ",\n";
    out << "  \"flash_bytes_programmed\": {\"prg\": " << c.prg_bytes_programmed
        << ", \"chr\": " << c.chr_bytes_programmed << "},\n";
    out << "  \"firmware_bytes_programmed\": " << c.firmware_bytes_programmed << ",\n";
    out << "  \"firmware_running\": " << json_string(c.firmware_running) << ",\n";
    out << "  \"firmware_checksums\": " << json_string(c.firmware_checksums) << ",\n";
    if (c.flash_summed) {
        char crcs[2][9];
        std::snprintf(crcs[0], sizeof crcs[0], "%08X", static_cast<unsigned>(c.prg_flash.crc32));
        std::snprintf(crcs[1], sizeof crcs[1], "%08X", static_cast<unsigned>(c.chr_flash.crc32));
        out << "  \"flash_contents\": {\"prg\": {\"bytes\": " << c.prg_flash.bytes << ", \"crc32\": \""
            << crcs[0] << "\"}, \"chr\": {\"bytes\": " << c.chr_flash.bytes << ", \"crc32\": \"" << crcs[1]
            << "\"}},\n";
    }
    out << "  \"faults_injected\": " << c.faults_injected << ",\n";
    out << "  \"vanished\": " << (c.vanished ? "true" : "false") << ",\n";
    out << "  \"final\": " << (final ? "true" : "false") << "\n";
    out << "}\n";
    return out.str();
}

std::string protocol_error_summary(const Counters& c)
{
    if (c.protocol_errors == 0)
        return {};
    std::ostringstream out;
    out << c.protocol_errors << (c.protocol_errors == 1 ? " protocol error (" : " protocol errors (");
    const char* separator = "";
    for (const auto& [kind, count] : c.protocol_errors_by_kind) {
        out << separator << kind << ": " << count;
        separator = ", ";
    }
    out << "); the first: " << c.first_protocol_error;
    return out.str();
}

}  // namespace sim
