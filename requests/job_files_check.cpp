#include "job_files_check.h"

#include "files/qt_input_file.h"
#include "checks/rom_checks.h"
#include "files/same_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Opened and closed at once: the job opens it again when it gets there, and
// that open refuses the same things.
QString notRegular(const QString& path)
{
    if (path.isEmpty() || !QFileInfo::exists(path))
        return {};
    QFile file;
    QString reason;
    if (openRegularInput(file, path, reason))
        return {};
    return QCoreApplication::translate("MainTab", "Can not read %1: %2. Nothing was sent to the device.")
        .arg(QDir::toNativeSeparators(path), reason);
}

bool writes(JobKind kind)
{
    return kind == JobKind::DumpRom || kind == JobKind::ReadRam;
}

}  // namespace

QString jobInputProblem(const CartridgeJob& job)
{
    const QString script = notRegular(job.scriptPath);
    if (!script.isEmpty() || writes(job.kind))
        return script;
    return notRegular(job.filePath);
}

QString jobOutputClash(const CartridgeJob& job, const QStringList& datFiles)
{
    if (!writes(job.kind))
        return {};
    QStringList inputs{job.scriptPath};
    if (job.kind == JobKind::DumpRom)
        inputs << datFiles << userDatFiles();
    const std::string output = inputFileName(job.filePath);
    for (const QString& input : inputs) {
        if (!same_file(output, inputFileName(input)))
            continue;
        return QCoreApplication::translate(
                   "MainTab", "%1 is also read by this job (%2); writing to it would destroy it. "
                              "Choose another file. Nothing was sent to the device.")
            .arg(QDir::toNativeSeparators(job.filePath), QDir::toNativeSeparators(input));
    }
    return {};
}
