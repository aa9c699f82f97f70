// Reading ".nes" files (iNES 1.0 and NES 2.0 headers) for the simulated
// cartridge slot.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "sim/board.h"
#include "cart_file.h"
#include "sim/fd_io.h"
#include "ines/ines_header.h"

namespace sim {

namespace {

constexpr size_t kHeaderBytes = 16;
// The largest multicarts hold 32 MiB of PRG; a header that declares more is
// broken, and would only make the simulator allocate it. CHR is held to the
// same bound.
constexpr uint64_t kLargestRom = 32u << 20;
// Boards bank PRG in 8 KiB and CHR in 1 KiB units at the smallest.
constexpr uint64_t kPrgGranule = 8 * 1024;
constexpr uint64_t kChrGranule = 1024;

// The simulator loads any image a test or a user hands it, exponent-form
// sizes included. Old dump tools wrote their name into header bytes 7-15,
// so byte 7 is the mapper's high nibble only in a header whose layout is
// known: NES 2.0, or iNES 1.0 with bytes 12-15 clear.
constexpr ines::ReadPolicy kSimHeaderPolicy{ines::ExponentSizes::Accept,
                                            ines::MapperHighNibble::OnlyInKnownLayout};

CartImage::Mirroring mirroring_of(ines::Mirroring mirroring)
{
    switch (mirroring) {
    case ines::Mirroring::FourScreen:
        return CartImage::Mirroring::FourScreen;
    case ines::Mirroring::Vertical:
        return CartImage::Mirroring::Vertical;
    case ines::Mirroring::Horizontal:
        break;
    }
    return CartImage::Mirroring::Horizontal;
}

std::string size_text(uint64_t bytes)
{
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0)
        return std::to_string(bytes >> 20) + " MiB";
    if (bytes >= 1024 && bytes % 1024 == 0)
        return std::to_string(bytes / 1024) + " KiB";
    return std::to_string(bytes) + " bytes";
}

// A size in exponent form past 2^40 bytes is no size at all; the header
// module gives it as -1.
uint64_t area_bytes(const ines::RomArea& area)
{
    return area.pastLargestExponent() ? UINT64_MAX : static_cast<uint64_t>(area.bytes);
}

struct RomSizes {
    uint64_t prg = 0;
    uint64_t chr = 0;
};

bool rom_sizes(const ines::Header& header, const std::string& path, RomSizes& out, std::string& error)
{
    out.prg = area_bytes(header.prg);
    out.chr = area_bytes(header.chr);
    if (out.prg == 0) {
        error =
            path + (header.nes2 ? " declares no PRG ROM (header byte 4 and the low nibble of byte 9 are 0)"
                                : " declares no PRG ROM (header byte 4 is 0)");
        return false;
    }
    const struct {
        const char* area;
        uint64_t bytes;
        uint64_t granule;
    } areas[] = {{"PRG", out.prg, kPrgGranule}, {"CHR", out.chr, kChrGranule}};
    for (const auto& area : areas) {
        if (area.bytes > kLargestRom) {
            error = path + " declares " +
                    (area.bytes == UINT64_MAX ? std::string("an exponent past 2^40 bytes")
                                              : size_text(area.bytes)) +
                    " of " + area.area + " ROM, more than the " + size_text(kLargestRom) +
                    " that the simulator holds";
            return false;
        }
        if (area.bytes % area.granule != 0) {
            error = path + " declares " + size_text(area.bytes) + " of " + area.area +
                    " ROM, which is not a whole number of the " + size_text(area.granule) +
                    " banks that boards switch";
            return false;
        }
    }
    return true;
}

struct Layout {
    ines::Header header;
    size_t prg = 0;
    size_t chr = 0;
    bool trainer = false;
    size_t declared = 0;  // header, trainer, PRG and CHR
};

// Needs only the header and the file's size, so that a file is judged before
// its body is read: a device node or a huge file never gets that far.
bool check_layout(const uint8_t* header, size_t size, const std::string& path, Layout& out,
                  std::string& error)
{
    if (size < kHeaderBytes) {
        error = path + " is too short to be a .nes file (" + std::to_string(size) + " bytes)";
        return false;
    }
    // The sizes are judged here, in the simulator's own order and words.
    ines::Header read;
    if (ines::read_header(header, kHeaderBytes, kSimHeaderPolicy, read) == ines::HeaderFault::NotInes) {
        error = path + " is not a .nes file (bad magic: the file must start with \"NES\" and 0x1A)";
        return false;
    }
    RomSizes sizes;
    if (!rom_sizes(read, path, sizes, error))
        return false;
    out.header = read;
    out.prg = static_cast<size_t>(sizes.prg);
    out.chr = static_cast<size_t>(sizes.chr);
    out.trainer = read.trainerSize != 0;
    const size_t expected = kHeaderBytes + static_cast<size_t>(read.trainerSize) + out.prg + out.chr;
    out.declared = expected;
    // Bytes after the declared image are left out; a file that ends before
    // it is broken.
    if (size < expected) {
        error = path + " does not match its header: the header declares " + std::to_string(expected) +
                " bytes (" + std::to_string(out.prg) + " PRG, " + std::to_string(out.chr) + " CHR" +
                (out.trainer ? ", 512 trainer" : "") + ", 16 header) but the file holds " +
                std::to_string(size);
        return false;
    }
    return true;
}

// A folder, a device node or a pipe is refused before anything is read from
// it (O_NONBLOCK: opening a pipe with no writer must not wait).
bool read_cart_file(const std::string& path, std::vector<uint8_t>& data, size_t& file_size,
                    std::string& error)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0;
    if (!ok)
        error = "cannot read " + path + ": " + std::strerror(errno);
    else if (!S_ISREG(st.st_mode)) {
        error =
            path + (S_ISDIR(st.st_mode) ? " is a folder" : " is not a regular file") + ", not a .nes file";
        ok = false;
    }
    Layout layout;
    if (ok) {
        const size_t size = static_cast<size_t>(st.st_size);
        file_size = size;
        uint8_t header[kHeaderBytes] = {};
        ok = read_exactly(fd, header, std::min(size, kHeaderBytes));
        if (!ok)
            error = "cannot read " + path;
        else
            ok = check_layout(header, size, path, layout, error);
        if (ok) {
            // Only what the header declares is read, however large the file.
            data.assign(header, header + kHeaderBytes);
            data.resize(layout.declared);
            ok = read_exactly(fd, data.data() + kHeaderBytes, layout.declared - kHeaderBytes);
            if (!ok)
                error = "cannot read " + path;
        }
    }
    ::close(fd);
    return ok;
}

}  // namespace

bool parse_cart(const std::vector<uint8_t>& data, const std::string& path, CartImage& out, std::string& error)
{
    Layout layout;
    if (!check_layout(data.data(), data.size(), path, layout, error))
        return false;
    const auto prg_begin =
        data.begin() + static_cast<long>(kHeaderBytes + static_cast<size_t>(layout.header.trainerSize));
    const auto chr_begin = prg_begin + static_cast<long>(layout.prg);
    out = CartImage{};
    out.mapper = layout.header.mapper;
    out.prg.assign(prg_begin, chr_begin);
    out.chr.assign(chr_begin, chr_begin + static_cast<long>(layout.chr));
    out.battery = layout.header.battery;
    out.mirroring = mirroring_of(layout.header.mirroring);
    out.flags6 = layout.header.flags6;
    out.submapper = layout.header.submapper;
    out.ignored_bytes = data.size() - layout.declared;
    return true;
}

bool load_cart(const std::string& path, CartImage& out, std::string& error)
{
    std::vector<uint8_t> data;
    size_t file_size = 0;
    if (!read_cart_file(path, data, file_size, error) || !parse_cart(data, path, out, error))
        return false;
    out.ignored_bytes = file_size - data.size();
    return true;
}

}  // namespace sim
