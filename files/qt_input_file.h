// open_regular_file for the layers that read through QFile.
#pragma once

#include "input_file.h"

#include <QFile>
#include <QString>

// The name as input_file.h takes it: the system's bytes, or UTF-8 on Windows.
inline std::string inputFileName(const QString& path)
{
#ifdef _WIN32
    return path.toStdString();
#else
    return QFile::encodeName(path).toStdString();
#endif
}

// Opens `file` (not yet open) for reading on `path` when it is a regular
// file; false with the reason otherwise.
inline bool openRegularInput(QFile& file, const QString& path, QString& reason)
{
    std::string why;
    const int descriptor = open_regular_file(inputFileName(path), why);
    if (descriptor < 0) {
        reason = QString::fromLocal8Bit(why.c_str());
        return false;
    }
    file.setFileName(path);
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        reason = file.errorString();
        return false;
    }
    return true;
}
