#include "nrom_dump.h"

#include "device/device_ops.h"
#include "jobs/ines_header.h"
#include "jobs/job_types.h"
#include "device/output_file.h"

#include <cstdint>
#include <vector>

namespace {

// A 16 KiB PRG is read from $C000, where the CPU finds its vectors; on
// NROM-128 $8000 shows the same bytes.
int prg_window(long prgSize)
{
    return prgSize == 0x4000 ? 0xC000 : 0x8000;
}

}  // namespace

bool dump_nrom(const NromLayout& layout, const char* path, std::string& error)
{
    const long total = kInesHeaderSize + layout.prgSize + layout.chrSize;
    std::vector<uint8_t> image(static_cast<size_t>(total));
    uint8_t* prg = image.data() + kInesHeaderSize;
    uint8_t* chr = prg + layout.prgSize;
    const uint32_t prgLength = static_cast<uint32_t>(layout.prgSize);
    const uint32_t chrLength = static_cast<uint32_t>(layout.chrSize);
    if (device_ops.read_cpu(prg_window(layout.prgSize), prg, prgLength) != static_cast<int32_t>(prgLength)) {
        error = "Read ROM error.";
        return false;
    }
    if (chrLength > 0 && device_ops.read_ppu(0x0000, chr, chrLength) != static_cast<int32_t>(chrLength)) {
        error = "Read ROM error.";
        return false;
    }
    const Mirroring mirroring = layout.vertical ? Mirroring::Vertical : Mirroring::Horizontal;
    fill_ines_header(image.data(), static_cast<int32_t>(layout.prgSize), static_cast<int32_t>(layout.chrSize),
                     0, static_cast<int32_t>(mirroring));
    if (write_file_replacing(path, image.data(), static_cast<uint32_t>(total)) !=
        static_cast<int32_t>(total)) {
        error = "Write file error.";
        return false;
    }
    return true;
}
