#include "requests/save_file_fit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

SaveFileFit saveFileFit(const QString& file, int32_t ramSize)
{
    SaveFileFit fit;
    fit.ramBytes = ramSize;
    // What is no regular file (none at all, a FIFO, a folder) is refused
    // by the checks of the job's inputs, which say why.
    const QFileInfo info(file);
    if (!info.isFile())
        return fit;
    fit.fileBytes = info.size();
    if (fit.fileBytes == 0)
        fit.size = SaveFileFit::Size::Empty;
    else if (fit.fileBytes > ramSize)
        fit.size = SaveFileFit::Size::Larger;
    else if (fit.fileBytes < ramSize)
        fit.size = SaveFileFit::Size::Shorter;
    return fit;
}

QString saveSizeQuestion(const SaveFileFit& fit, const QString& file)
{
    const QString name = QDir::toNativeSeparators(file);
    switch (fit.size) {
    case SaveFileFit::Size::Larger:
        return QCoreApplication::translate(
                   "MainTab", "%1 is %2 bytes, but the save RAM is %3 bytes. Writing it overwrites "
                              "the save in the cartridge's battery RAM with the file's first %3 "
                              "bytes. Write it all the same?")
            .arg(name)
            .arg(fit.fileBytes)
            .arg(fit.ramBytes);
    case SaveFileFit::Size::Shorter:
        return QCoreApplication::translate(
                   "MainTab", "%1 is %2 bytes, but the save RAM is %3 bytes. Writing it overwrites "
                              "the first %2 bytes of the save in the cartridge's battery RAM; the "
                              "other %4 bytes keep what the cartridge holds. Write it all the same?")
            .arg(name)
            .arg(fit.fileBytes)
            .arg(fit.ramBytes)
            .arg(fit.ramBytes - fit.fileBytes);
    case SaveFileFit::Size::Fits:
    case SaveFileFit::Size::Empty:
        break;
    }
    return {};
}

QString emptySaveLine(const QString& file)
{
    return QCoreApplication::translate("MainTab",
                                       "%1 is empty: it holds no save to write. Nothing was sent to "
                                       "the device.")
        .arg(QDir::toNativeSeparators(file));
}
