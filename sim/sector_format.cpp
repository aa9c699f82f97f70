#include "sector_format.h"

#include <algorithm>

namespace sim {

namespace {

constexpr uint16_t kFirstParameter = 3;
constexpr uint16_t kPayload = 12;
constexpr uint16_t kNoPayload = 0;

// One known command as the host builds it: its fixed fields and, where the
// sector names a payload length, that field (16 bits, little-endian) and the
// payload's bounds. Payload bytes start at 12.
struct CommandForm {
    uint16_t command;  // group << 8 | code
    SectorLayout fields;
    uint16_t length_field;
    uint16_t least_payload;  // bytes used even after a shorter chunk
    uint16_t most_payload;
};

// Bus addresses and lengths are the low two bytes of four-byte fields; a
// bulk program's cipher block covers eight bytes whatever the chunk length.
const CommandForm kForms[] = {
    {0x0E01, {{{3, 4}}, 1}, kNoPayload, 0, 0},                                  // device_init: flag
    {0x0E05, {{{4, 6}, {8, 10}}, 2}, 8, 0, 480},                                // write_cpu
    {0x0E06, {{{4, 6}, {8, 10}}, 2}, 8, 0, 480},                                // write_cpu_flash
    {0x0E08, {{{4, 6}, {8, 10}}, 2}, 8, 0, 480},                                // write_ppu
    {0x0E09, {{{4, 6}, {8, 10}}, 2}, 8, 8, 480},                                // program_prg
    {0x0E0A, {{{4, 6}, {8, 10}}, 2}, 8, 8, 480},                                // program_chr
    {0x0E0B, {{{12, 14}, {16, 18}, {20, 22}, {24, 26}}, 4}, kNoPayload, 0, 0},  // configure_flash
    {0xF004, {{}, 0}, kNoPayload, 0, 0},                                        // read_key
    {0xF006, {{}, 0}, kNoPayload, 0, 0},                                        // read_mode
    {0xF007, {{{3, 7}}, 1}, kNoPayload, 0, 0},                                  // write_mode: mode word
    {0xF008, {{}, 0}, kNoPayload, 0, 0},                                        // read_saved_version
    {0xF009, {{{3, 19}}, 1}, kNoPayload, 0, 0},                                 // save_version: 16 bytes
    {0xF00A, {{}, 0}, kNoPayload, 0, 0},                                        // begin_update
    {0xF0E0, {{{3, 7}}, 1}, kNoPayload, 0, 0},                                  // erase_block: address
    {0xF0E2, {{{3, 7}}, 1}, kNoPayload, 0, 0},                                  // read_block_checksum
    {0xF0E4, {{{3, 7}, {7, 9}}, 2}, 7, 0, 472},                                 // program_firmware
    {0xF0FF, {{}, 0}, kNoPayload, 0, 0},                                        // restart_device
};

}  // namespace

uint16_t sector_crc(const uint8_t* sector)
{
    uint16_t crc = 0;
    for (size_t i = 0; i < kSectorBytes - 2; ++i) {
        crc ^= static_cast<uint16_t>(sector[i] << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<uint16_t>((crc & 0x8000) ? (crc << 1) ^ 0x1021 : crc << 1);
    }
    return crc;
}

bool sector_is_intact(const uint8_t* sector)
{
    if (sector[0] != kSectorMarker)
        return false;
    const uint16_t stored = static_cast<uint16_t>(sector[kCrcField] << 8 | sector[kCrcField + 1]);
    return stored == sector_crc(sector);
}

std::string SectorLayout::describe() const
{
    if (count == 0)
        return "no bytes";
    std::string out = count == 1 && spans[0].to - spans[0].from == 1 ? "byte " : "bytes ";
    for (size_t i = 0; i < count; ++i) {
        if (i > 0)
            out += i + 1 == count ? " and " : ", ";
        out += std::to_string(spans[i].from);
        if (spans[i].to - spans[i].from > 1)
            out += "-" + std::to_string(spans[i].to - 1);
    }
    return out;
}

bool command_layout(const uint8_t* sector, SectorLayout& out)
{
    const uint16_t command = static_cast<uint16_t>(sector[1] << 8 | sector[2]);
    for (const CommandForm& form : kForms) {
        if (form.command != command)
            continue;
        out = form.fields;
        if (form.length_field != kNoPayload) {
            // A length out of range still leaves a checkable layout: the
            // payload is cut to what the command can carry.
            const uint16_t named = read_le16(sector + form.length_field);
            const uint16_t length = std::min(std::max(named, form.least_payload), form.most_payload);
            out.spans[out.count++] = {kPayload, static_cast<uint16_t>(kPayload + length)};
        }
        return true;
    }
    return false;
}

size_t first_unused_nonzero(const uint8_t* sector, const SectorLayout& layout)
{
    size_t at = kFirstParameter;
    for (size_t i = 0; i <= layout.count; ++i) {
        const size_t end = i < layout.count ? layout.spans[i].from : kCrcField;
        for (; at < end; ++at) {
            if (sector[at] != 0)
                return at;
        }
        if (i < layout.count)
            at = std::max<size_t>(at, layout.spans[i].to);
    }
    return 0;
}

}  // namespace sim
