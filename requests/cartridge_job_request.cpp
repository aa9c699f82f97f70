#include "cartridge_job_request.h"

#include "jobs/ines_header.h"
#include "rom_checks.h"

#include <QCoreApplication>
#include <QDir>
#include "qt_input_file.h"

#include <QFile>
#include <QFileInfo>

#include <cstdint>

// Where an installed program's scripts are, seen from its executable's
// folder (for instance "../share/kestrel/mapper"), so that an installation
// that is moved elsewhere as a whole keeps finding them.
#ifndef KESTREL_INSTALLED_SCRIPTS_FROM_BINDIR
#define KESTREL_INSTALLED_SCRIPTS_FROM_BINDIR ""
#endif

QString mapperScriptFolder()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString besideProgram = programFolder + QStringLiteral("/mapper");
    const QString fromBinDir = QStringLiteral(KESTREL_INSTALLED_SCRIPTS_FROM_BINDIR);
    if (QFileInfo(besideProgram).isDir() || fromBinDir.isEmpty())
        return besideProgram;
    const QString installed = QDir::cleanPath(programFolder + QLatin1Char('/') + fromBinDir);
    return QFileInfo(installed).isDir() ? installed : besideProgram;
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

QStringList dumpCheckLines(const QString& filePath, const QStringList& datFiles)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return {QCoreApplication::translate("MainTab", "Can not read the dump back to check it: %1")
                    .arg(filePath)};
    return romCheckLines(file.readAll(), datFiles + userDatFiles());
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
