// The readers of a .nes file's header: the mapper a flash takes from it, the
// sizes the flash job reads, the catalogue row `kestrel-cli catalog` prints
// and the checksums of `kestrel-cli hash` and of the checks after a dump.
// The input is the whole file.
#include "memory_file.h"

#include "requests/cartridge_job_request.h"
#include "catalog/cartridge_tsv.h"
#include "catalog/ines_row.h"
#include "jobs/ines_header.h"
#include "checks/rom_checks.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstring>

namespace {

void flashJobReads(const uint8_t* data, size_t size)
{
    static MemoryFile file;
    const int mapper = flashFileMapper(QString::fromStdString(file.hold(data, size)));
    const bool ines = size >= size_t(kInesHeaderSize) && has_ines_signature(data, int64_t(size));
    FUZZ_CHECK(mapper == (ines ? ines_mapper(data) : -1));
    FUZZ_CHECK(mapper <= 4095);
    InesImageLayout layout;
    if (read_ines_layout(data, int64_t(size), layout))
        FUZZ_CHECK(layout.prgSize > 0 && layout.chrSize >= 0 && layout.fileSize() > kInesHeaderSize);
}

// What `kestrel-cli catalog` prints must go back into a catalogue: the row
// reads back as it was written, the title made from any file name included.
void catalogueRowReads(const uint8_t* data, size_t size)
{
    uint8_t header[inesHeaderSize] = {};
    std::memcpy(header, data, std::min(size, inesHeaderSize));
    InesLayout layout;
    std::string error;
    if (!parseInesHeader(header, int64_t(size), layout, error)) {
        FUZZ_CHECK(!error.empty());
        return;
    }
    FUZZ_CHECK(layout.imageSize() == int64_t(size));
    const std::string name(reinterpret_cast<const char*>(data), std::min<size_t>(size, 300));
    const CartridgeRow row = catalogueRowFromImage(data, layout, catalogueTitleFromPath(name));
    const std::string line = formatCartridgeRow(row);
    CartridgeRow back;
    std::string reason;
    FUZZ_CHECK(parseCartridgeRow(line, back, reason));
    FUZZ_CHECK(formatCartridgeRow(back) == line);
}

void checksumsRead(const uint8_t* data, size_t size)
{
    const QByteArray image(reinterpret_cast<const char*>(data), int(size));
    FUZZ_CHECK(!romChecksumLines(image).isEmpty());
    FUZZ_CHECK(!romCheckLines(image, {}).isEmpty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    flashJobReads(data, size);
    catalogueRowReads(data, size);
    checksumsRead(data, size);
    return 0;
}
