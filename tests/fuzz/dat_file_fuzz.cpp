// DAT files of ROM set projects, which users download from anywhere: the
// reader, and the matching of a dump against what it read.
#include "memory_file.h"

#include "catalog/crc32.h"
#include "checks/dat_file.h"
#include "checks/rom_checks.h"

#include <QByteArray>
#include <QString>
#include <QVector>

namespace {

// A small image that the seeds' entries name: NES 2.0 header with 16 KiB of
// PRG and 8 KiB of CHR, every byte a function of its place.
QByteArray dumpImage()
{
    QByteArray image("NES\x1A\x01\x01\x00\x08\x00\x00\x00\x00\x00\x00\x00\x00", 16);
    for (int i = 0; i < 16384 + 8192; ++i)
        image.append(char((i * 7 + i / 256) & 0xFF));
    return image;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static MemoryFile file;
    static const QByteArray image = dumpImage();
    const QString path = QString::fromStdString(file.hold(data, size));
    QVector<DatGame> games;
    QString error;
    if (readDatFile(path, games, error)) {
        for (const DatGame& game : games)
            for (const DatRom& rom : game.roms)
                FUZZ_CHECK(rom.size >= 0 && (rom.sha1.isEmpty() || rom.sha1.size() == 40));
    } else {
        FUZZ_CHECK(error.startsWith(path));
    }
    // A DAT adds its one line to what the checks say without it.
    static const int withoutDats = romCheckLines(image, {}).size();
    FUZZ_CHECK(romCheckLines(image, {path}).size() == withoutDats + 1);
    return 0;
}
