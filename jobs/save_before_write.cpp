// A RAM write replaces the cartridge's only copy of its save. Before the
// first byte goes out, the save that the cartridge holds is read and kept in
// a file, so that a write that stops half way, or a wrong file, costs the
// user nothing: writing that file back restores the cartridge.
#include "jobs/famicom_thread.h"

#include "jobs/ines_header.h"

#include "device/output_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace {

// "game.sav" keeps "game.before-write.sav"; a name without ".sav" keeps its
// whole name in front.
QString keptSaveName(const QString& filePath)
{
    QString name = QFileInfo(filePath).fileName();
    if (name.endsWith(QStringLiteral(".sav"), Qt::CaseInsensitive))
        name.chop(4);
    return name + QStringLiteral(".before-write.sav");
}

// The user's data folder, shared by the window and kestrel-cli.
QString dataFolderSaves()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty())
        return {};
    return data + QStringLiteral("/kestrel/saves");
}

bool writeKept(const QString& path, const uint8_t* save, int32_t size)
{
    const QByteArray name = QFile::encodeName(path);
    return write_file_replacing(name.constData(), save, static_cast<uint32_t>(size)) == size;
}

}  // namespace

bool FamicomThread::keepCartridgeSave()
{
    std::vector<uint8_t> held;
    if (!readAgain(JobKind::ReadRam, buffer.size(), held)) {
        if (state_.interrupted)
            logFailure(tr("Nothing was written: the cartridge holds its save as before."));
        else
            logFailure(tr("The save that the cartridge holds could not be read, so it could not be kept: "
                        "nothing was written. The cartridge holds its save as before."));
        return false;
    }
    // A RAM read fills the image after its header space; a RAM write sends
    // the file from the buffer's start.
    const uint8_t* save = held.data() + kInesHeaderSize;
    // A shorter file replaces only its own length of the save: the RAM past
    // it is written back as the cartridge holds it.
    std::copy(save + saveFileBytes, save + ramSize, buffer.data() + saveFileBytes);
    // A cartridge that holds the file already (a write done twice) needs no
    // other copy, and the one kept before the first write must not be
    // replaced by the file's bytes.
    if (std::equal(save, save + ramSize, buffer.data())) {
        keptSavePath = filePath;
        emit log(tr("The cartridge already holds the save in %1.").arg(QDir::toNativeSeparators(filePath)));
        return true;
    }
    const QString name = keptSaveName(filePath);
    QStringList tried;
    for (const QString& folder : {QFileInfo(filePath).absolutePath(), dataFolderSaves()}) {
        if (folder.isEmpty() || !QDir().mkpath(folder))
            continue;
        const QString path = QDir(folder).filePath(name);
        if (writeKept(path, save, ramSize)) {
            keptSavePath = path;
            emit log(
                tr("The save that the cartridge held is kept in %1.").arg(QDir::toNativeSeparators(path)));
            return true;
        }
        tried << QDir::toNativeSeparators(path);
    }
    logFailure(tr("The save that the cartridge holds could not be kept (tried %1), so nothing was written. "
                "The cartridge holds its save as before.")
                 .arg(tried.join(QStringLiteral(", "))));
    return false;
}

void FamicomThread::explainSaveState()
{
    // The write starts only once the old save is kept.
    if (!saveWriteStarted || keptSavePath.isEmpty())
        return;
    // The cartridge held the file's bytes already: a cut write mixed
    // nothing that the file cannot put back.
    if (keptSavePath == filePath) {
        logFailure(tr("The write did not finish, but the cartridge held this same save before it: writing %1 "
                    "again puts it back.")
                     .arg(QDir::toNativeSeparators(filePath)));
        return;
    }
    logFailure(tr("The cartridge's save may now be part old, part new. To put the old save back, write %1 to "
                "the cartridge: \"Write RAM\" in the window, or kestrel-cli write-ram on the command line.")
                 .arg(QDir::toNativeSeparators(keptSavePath)));
}
