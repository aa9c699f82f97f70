#include "jobs/output_target.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// The same rule as the writer's (device/output_file.h): a link is followed
// to the file it names.
QString outputTargetProblem(const QString& path)
{
    const QFileInfo target(path);
    if (path.isEmpty())
        return QCoreApplication::translate("FamicomThread", "No file was named to save to.");
    if (target.exists()) {
        if (target.isDir())
            return QCoreApplication::translate("FamicomThread", "%1 is a folder, not a file.")
                .arg(QDir::toNativeSeparators(path));
        if (!target.isFile())
            return QCoreApplication::translate("FamicomThread",
                                               "%1 is not a regular file; it is not replaced.")
                .arg(QDir::toNativeSeparators(path));
        if (!target.isWritable())
            return QCoreApplication::translate("FamicomThread", "%1 is read-only; it is not replaced.")
                .arg(QDir::toNativeSeparators(path));
        return {};
    }
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir())
        return QCoreApplication::translate("FamicomThread", "The folder %1 does not exist.")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    if (!folder.isWritable())
        return QCoreApplication::translate("FamicomThread", "Files cannot be created in the folder %1.")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    return {};
}
