#include "file_output.h"

#include "device/output_file.h"

#include <QFileInfo>

#include <cerrno>
#include <cstdint>
#include <cstring>

bool writeFileSafely(const std::string& path, const std::string& content, std::string& reason)
{
    const QFileInfo target(QString::fromStdString(path));
    if (target.exists() && target.isDir())
        reason = "is a folder";
    else if (target.exists() && !target.isFile())
        reason = "is not a regular file, and is not replaced";
    else if (target.exists() && !target.isWritable())
        reason = "is read-only, and is not replaced";
    else if (!target.exists() && !QFileInfo(target.absolutePath()).isDir())
        reason = "is in a folder that does not exist";
    if (!reason.empty())
        return false;
    if (content.size() > INT32_MAX) {
        reason = "is too large to write";
        return false;
    }
    errno = 0;
    const auto length = static_cast<uint32_t>(content.size());
    if (write_file_replacing(path.c_str(), content.data(), length) == static_cast<int32_t>(length))
        return true;
    reason = errno != 0 ? std::strerror(errno) : "cannot be written";
    return false;
}
