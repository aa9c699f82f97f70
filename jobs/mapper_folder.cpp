#include "jobs/mapper_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// Where an installed program's scripts are, seen from its executable's
// folder (for instance "../share/kestrel/mapper"), so that an installation
// that is moved elsewhere as a whole keeps finding them.
#ifndef KESTREL_INSTALLED_SCRIPTS_FROM_BINDIR
#define KESTREL_INSTALLED_SCRIPTS_FROM_BINDIR ""
#endif

QString shipped_mapper_folder()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString besideProgram = programFolder + QStringLiteral("/mapper");
    const QString fromBinDir = QStringLiteral(KESTREL_INSTALLED_SCRIPTS_FROM_BINDIR);
    if (QFileInfo(besideProgram).isDir() || fromBinDir.isEmpty())
        return besideProgram;
    const QString installed = QDir::cleanPath(programFolder + QLatin1Char('/') + fromBinDir);
    return QFileInfo(installed).isDir() ? installed : besideProgram;
}
