#include "jobs/update_thread.h"

#include "data/builtin_firmware.h"
#include "device/firmware_image_check.h"

#include "files/qt_input_file.h"

#include <QFile>

namespace {

bool readWhole(const QString& path, qint64 expected, std::vector<uint8_t>& bytes, QString& problem)
{
    // A FIFO or a device named as the image would never end its read.
    QFile file;
    QString reason;
    if (!openRegularInput(file, path, reason)) {
        problem = UpdateThread::tr("Can not open the firmware file %1: %2").arg(path, reason);
        return false;
    }
    // One byte more than expected is enough to tell a longer file.
    const QByteArray data = file.read(expected + 1);
    if (data.size() != expected) {
        problem = UpdateThread::tr("The firmware file %1 is %2 bytes; it must be exactly %3 bytes.")
                      .arg(path)
                      .arg(file.size())
                      .arg(expected);
        return false;
    }
    bytes.assign(data.begin(), data.end());
    return true;
}

QString damagedImageLine(const FirmwareImage& image)
{
    const int block = check_firmware_table(image).firstDiffering;
    const qint64 first = qint64{block} * kFirmwareBlockSize;
    return UpdateThread::tr("The firmware image does not match its checksum table: block %1 (bytes %2 to %3 of "
                            "the image) differs. The image or the table is wrong, or they come from different "
                            "releases. Nothing was written to the device.")
        .arg(block)
        .arg(first)
        .arg(first + kFirmwareBlockSize - 1);
}

QString unnamedImageLine()
{
    return UpdateThread::tr("The version of the firmware image cannot be read from it, so Kestrel cannot tell "
                            "whether it is older than the device's firmware. Nothing was written to the device.");
}

}  // namespace

UpdateThread::UpdateThread(QObject* parent) : QThread(parent)
{
    setImage(builtinImage(), ImageOrigin::BuiltIn);
}

UpdateThread::~UpdateThread()
{
    wait();
}

FirmwareImage UpdateThread::builtinImage()
{
    const BuiltinFirmware data = builtin_firmware();
    if (data.image == nullptr)
        return {};
    return firmware_image_from(std::vector<uint8_t>(data.image, data.image + data.imageSize),
                               std::vector<uint8_t>(data.checksums, data.checksums + data.checksumsSize));
}

bool UpdateThread::loadImageFiles(const QString& imagePath, const QString& checksumPath, FirmwareImage& out,
                                  QString& problem)
{
    std::vector<uint8_t> image;
    std::vector<uint8_t> checksums;
    if (!readWhole(imagePath, kFirmwareImageSize, image, problem) ||
        !readWhole(checksumPath, kFirmwareChecksumTableSize, checksums, problem))
        return false;
    FirmwareImage loaded = firmware_image_from(image, checksums);
    if (check_firmware_table(loaded).agreement == FirmwareTableCheck::Agreement::Some) {
        problem = damagedImageLine(loaded);
        return false;
    }
    out = loaded;
    return true;
}

QString UpdateThread::endMessage(FirmwareUpdateOutcome outcome) const
{
    switch (outcome) {
    case FirmwareUpdateOutcome::Busy:
        return tr("The device is busy with another operation.");
    case FirmwareUpdateOutcome::LockFailed:
        return tr("Kestrel could not take the device's lock, so it cannot tell whether another program is "
                  "using the device (%1). Nothing was sent to the device.")
            .arg(lockProblem_);
    case FirmwareUpdateOutcome::NoDevice:
        return tr("Can not found Cartlink.");
    case FirmwareUpdateOutcome::ReadError:
        return tr("Read device error,Please check device.");
    case FirmwareUpdateOutcome::AlreadyCurrent:
        return tr("Firmware is the latest version,\nDo not need update firmware.");
    case FirmwareUpdateOutcome::BootModeRefused:
        return tr("Device error,Please check device.");
    case FirmwareUpdateOutcome::UnknownFirmware:
        return tr("Unknow firmware.");
    case FirmwareUpdateOutcome::NoImage:
        return tr("This copy of Kestrel carries no firmware image, so it cannot update the firmware. "
                  "Nothing was sent to the device.");
    case FirmwareUpdateOutcome::ImageDamaged:
        return damagedImageLine(image_);
    case FirmwareUpdateOutcome::ImageUnnamed:
        return unnamedImageLine();
    case FirmwareUpdateOutcome::OlderImage:
        return olderLine_;
    case FirmwareUpdateOutcome::BlocksFailed:
        return tr("Upgrade firmware failed!");
    case FirmwareUpdateOutcome::NotRestarted:
        return tr("The firmware was written, but the device does not report that it runs it. Unplug the "
                  "device, plug it in again and run the update once more.");
    case FirmwareUpdateOutcome::Updated:
        return tr("Update firmware successful.");
    }
    return {};
}

// The device lock is given back inside run_firmware_update, before the end
// report goes out, so that a job started on the strength of that report finds
// the device free.
void UpdateThread::run()
{
    FirmwareUpdateEvents events;
    events.versionRead = [this](const std::string& version) {
        emit log(tr("Current version is: ") + QString::fromLatin1(version.c_str()));
    };
    events.programmingStarted = [this] { emit log(tr("updating...")); };
    events.progress = [this](int done, int total) { emit set_progress(done, total); };
    events.olderImage = [this](const std::string& image, const std::string& installed) {
        olderLine_ = tr("The firmware image holds %1, older than the %2 it would replace. Nothing was "
                        "written to the device.")
                         .arg(QString::fromLatin1(image.c_str()), QString::fromLatin1(installed.c_str()));
    };
    events.lockFailed = [this](const std::string& problem) { lockProblem_ = QString::fromStdString(problem); };
    events.tableUnchecked = [this] {
        emit log(tr("Kestrel cannot check this firmware image against its checksum table in advance; the device "
                    "checks every block as it is written."));
    };
    events.versionUnknown = [this] { emit log(tr("The version of the firmware image could not be read in advance.")); };
    const FirmwareUpdateOutcome outcome = run_firmware_update(image_, events, {}, choices_);
    olderImageRefused_ = outcome == FirmwareUpdateOutcome::OlderImage;
    unknownVersionRefused_ = outcome == FirmwareUpdateOutcome::ImageUnnamed;
    emit log(endMessage(outcome));
    emit set_progress(1, 1);
    emit error(firmware_update_succeeded(outcome) ? 1 : 0);
}
