// Reading ".nes" files (iNES 1.0 header) for the simulated cartridge slot.
#include <cstring>
#include <fstream>
#include <iterator>

#include "board.h"
#include "cart_file.h"

namespace sim {

namespace {

constexpr size_t kHeaderBytes = 16;
constexpr size_t kTrainerBytes = 512;
constexpr size_t kPrgUnit = 16 * 1024;
constexpr size_t kChrUnit = 8 * 1024;

bool read_whole_file(const std::string& path, std::vector<uint8_t>& data, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "cannot read " + path;
        return false;
    }
    return true;
}

// Old dump tools wrote their name into header bytes 7-15, so byte 7 only
// holds the mapper's high nibble when the header says which layout it has:
// bits 2-3 = 10 mark the extended (NES 2.0) layout, whose bytes 12-15 carry
// timing and expansion-device fields; bits 2-3 = 00 with bytes 12-15 clear
// is a plain header. Anything else is text, not a mapper nibble.
int mapper_number(const std::vector<uint8_t>& header)
{
    const bool tail_clean = header[12] == 0 && header[13] == 0 && header[14] == 0 && header[15] == 0;
    const uint8_t layout = header[7] & 0x0C;
    const bool high_valid = layout == 0x08 || (layout == 0x00 && tail_clean);
    const int high = high_valid ? (header[7] & 0xF0) : 0;
    return high | (header[6] >> 4);
}

CartImage::Mirroring mirroring_of(uint8_t flags6)
{
    if (flags6 & 0x08)
        return CartImage::Mirroring::FourScreen;
    if (flags6 & 0x01)
        return CartImage::Mirroring::Vertical;
    return CartImage::Mirroring::Horizontal;
}

}  // namespace

bool parse_cart(const std::vector<uint8_t>& data, const std::string& path, CartImage& out, std::string& error)
{
    if (data.size() < kHeaderBytes) {
        error = path + " is too short to be a .nes file (" + std::to_string(data.size()) + " bytes)";
        return false;
    }
    if (std::memcmp(data.data(), "NES\x1A", 4) != 0) {
        error = path + " is not a .nes file (bad magic: the file must start with \"NES\" and 0x1A)";
        return false;
    }
    const size_t prg = data[4] * kPrgUnit;
    const size_t chr = data[5] * kChrUnit;
    const bool trainer = data[6] & 0x04;
    if (prg == 0) {
        error = path + " declares no PRG ROM (header byte 4 is 0)";
        return false;
    }
    const size_t expected = kHeaderBytes + (trainer ? kTrainerBytes : 0) + prg + chr;
    if (data.size() != expected) {
        error = path + " does not match its header: the header declares " + std::to_string(expected) +
                " bytes (" + std::to_string(prg) + " PRG, " + std::to_string(chr) + " CHR" +
                (trainer ? ", 512 trainer" : "") + ", 16 header) but the file holds " +
                std::to_string(data.size());
        return false;
    }
    const auto prg_begin = data.begin() + static_cast<long>(kHeaderBytes + (trainer ? kTrainerBytes : 0));
    const auto chr_begin = prg_begin + static_cast<long>(prg);
    out = CartImage{};
    out.mapper = mapper_number(data);
    out.prg.assign(prg_begin, chr_begin);
    out.chr.assign(chr_begin, chr_begin + static_cast<long>(chr));
    out.battery = data[6] & 0x02;
    out.mirroring = mirroring_of(data[6]);
    return true;
}

bool load_cart(const std::string& path, CartImage& out, std::string& error)
{
    std::vector<uint8_t> data;
    return read_whole_file(path, data, error) && parse_cart(data, path, out, error);
}

}  // namespace sim
