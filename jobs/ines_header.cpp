#include "jobs/ines_header.h"

#include "jobs/job_types.h"

namespace {

ines::Mirroring header_mirroring(int32_t mirroring)
{
    if (mirroring == static_cast<int>(Mirroring::Vertical))
        return ines::Mirroring::Vertical;
    if (mirroring == static_cast<int>(Mirroring::FourScreen))
        return ines::Mirroring::FourScreen;
    return ines::Mirroring::Horizontal;
}

}  // namespace

void fill_ines_header(uint8_t* header, int32_t prgSize, int32_t chrSize, int32_t mapper, int32_t mirroring)
{
    ines::write_ines_header(header, prgSize, chrSize, mapper, header_mirroring(mirroring));
}

bool has_ines_signature(const uint8_t* bytes, int64_t length)
{
    return ines::has_signature(bytes, length);
}

bool is_nes2_header(const uint8_t* header)
{
    return ines::is_nes2(header);
}

int ines_mapper(const uint8_t* header)
{
    return ines::mapper_of(header, kJobHeaderPolicy.highNibble);
}

int ines_submapper(const uint8_t* header)
{
    return ines::submapper_of(header);
}

bool read_ines_layout(const uint8_t* header, int64_t length, InesImageLayout& layout)
{
    ines::Header read;
    if (ines::read_header(header, length, kJobHeaderPolicy, read) != ines::HeaderFault::None)
        return false;
    layout.trainerSize = static_cast<int32_t>(read.trainerSize);
    layout.prgSize = static_cast<int32_t>(read.prg.bytes);
    layout.chrSize = static_cast<int32_t>(read.chr.bytes);
    return true;
}

void fill_nes2_header(uint8_t* header, int32_t prgSize, int32_t chrSize, int32_t mapper, int32_t mirroring,
                      const Nes2Extras& extras)
{
    ines::write_nes2_header(header, prgSize, chrSize, mapper, header_mirroring(mirroring), extras);
}
