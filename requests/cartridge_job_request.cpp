#include "cartridge_job_request.h"

#include "cartridge_info_request.h"
#include "catalogue_header.h"
#include "catalog/crc32.h"
#include "catalog/record_text.h"
#include "jobs/ines_header.h"
#include "jobs/mapper_folder.h"
#include "checks/rom_checks.h"

#include <QCoreApplication>
#include <QDir>
#include "files/qt_input_file.h"

#include <QFile>
#include <QFileInfo>

#include <cstdint>

QString mapperScriptFolder()
{
    return shipped_mapper_folder();
}

QString mapperScriptPath(const QString& folder, int mapper)
{
    return folder + QLatin1Char('/') + QString::number(mapper) + QStringLiteral(".nut");
}

int flashFileMapper(const QString& path)
{
    // Read through Qt, which names the file by the QString itself on every
    // system; read_at wants the 8-bit form, which differs between them.
    uint8_t head[1024] = {};
    // A FIFO named here would block the open, so only a regular file is read.
    QFile file;
    QString reason;
    const qint64 got =
        openRegularInput(file, path, reason) ? file.read(reinterpret_cast<char*>(head), sizeof head) : -1;
    if (got < kInesHeaderSize || !has_ines_signature(head, got))
        return -1;
    return ines_mapper(head);
}

void loadJob(FamicomThread& thread, const CartridgeJob& job)
{
    static_cast<CartridgeJob&>(thread) = job;
}

namespace {

// Rows that share a key can differ in mapper or mirroring, and the settings
// came from the first of them: the dump's whole checksum is the one that
// tells which it is.
QStringList otherRowLines(const QByteArray& image, const CartridgeRecord& held)
{
    InesImageLayout layout;
    const auto* bytes = reinterpret_cast<const uint8_t*>(image.constData());
    if (!read_ines_layout(bytes, image.size(), layout) || layout.fileSize() > image.size())
        return {};
    const uint32_t crc = crc32(bytes + layout.romOffset(), int64_t{layout.prgSize} + layout.chrSize);
    const WholeRomMatch match = matchWholeRom(crc, layout.prgSize, layout.chrSize);
    if (match.first == nullptr || match.first->romCrc == held.romCrc)
        return {};
    const CartridgeRecord& found = *match.first;
    QStringList lines{QCoreApplication::translate("MainTab",
                                                  "The dump is %1, not %2 that the settings were "
                                                  "taken from: the two end with the same PRG bank.")
                          .arg(catalogueText(found.englishTitle), catalogueText(held.englishTitle))};
    const bool headerIsRows = !match.header.isEmpty() && image.left(kInesHeaderSize) == match.header;
    if (headerIsRows)
        lines << QCoreApplication::translate("MainTab", "The file has the header of %1, so nothing needs to "
                                                        "be done.")
                     .arg(catalogueText(found.englishTitle));
    else if (found.mapper != held.mapper || found.mirroring != held.mirroring)
        lines << QCoreApplication::translate("MainTab", "Its header was made from the settings of %1: dump "
                                                        "it again with mapper %2 and the mirroring of %3, so "
                                                        "that emulators run it.")
                     .arg(catalogueText(held.englishTitle))
                     .arg(found.mapper)
                     .arg(catalogueText(found.englishTitle));
    return lines;
}

}  // namespace

QStringList dumpCheckLines(const QString& filePath, const QStringList& datFiles,
                           const CartridgeRecord* heldRow)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return {QCoreApplication::translate("MainTab", "Can not read the dump back to check it: %1")
                    .arg(filePath)};
    const QByteArray image = file.readAll();
    QStringList lines = romChecksumLines(image) + romCheckLines(image, datFiles + userDatFiles());
    if (heldRow != nullptr)
        lines << otherRowLines(image, *heldRow);
    return lines;
}

void startJob(FamicomThread& thread, const CartridgeJob& job)
{
    thread.wait();
    loadJob(thread, job);
    thread.start(QThread::NormalPriority);
}

QString jobStartLine(JobKind kind, const QString& path)
{
    const char* text = "";
    switch (kind) {
    case JobKind::DumpRom:
        text = QT_TRANSLATE_NOOP("MainTab", "Reading data from ROM to file:");
        break;
    case JobKind::ReadRam:
        text = QT_TRANSLATE_NOOP("MainTab", "Reading save to file:");
        break;
    case JobKind::FlashRom:
        text = QT_TRANSLATE_NOOP("MainTab", "Writing rom to cartridge from file:");
        break;
    case JobKind::WriteRam:
        text = QT_TRANSLATE_NOOP("MainTab", "Writing save to cartridge from file:");
        break;
    }
    return QCoreApplication::translate("MainTab", text) + QStringLiteral("\n") + path;
}

QStringList dumpSettingsLines(const CartridgeJob& job)
{
    return {QCoreApplication::translate("MainTab", "Dump settings: mapper %1, PRG %2 KB, CHR %3 KB.")
                .arg(job.mapper)
                .arg(job.prgSize / 1024)
                .arg(job.chrSize / 1024),
            mirroringLine(job.mirroring)};
}

QString saveSettingsLine(const CartridgeJob& job)
{
    return QCoreApplication::translate("MainTab", "Save settings: mapper %1, RAM %2 KB.")
        .arg(job.mapper)
        .arg(job.ramSize / 1024);
}
