#include "input_file.h"

#include <windows.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <string>

namespace {

std::wstring wide(const std::string& utf8)
{
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring text(size_t(length), L'\0');
    if (length > 0)
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), &text[0], length);
    return text;
}

}  // namespace

int open_regular_file(const std::string& path, std::string& reason)
{
    const std::wstring name = wide(path);
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        reason = "a folder";
        return -1;
    }
    // A pipe or a console opens at once on Windows; only the reads would
    // wait, so the type is checked before any.
    const int fd = _wopen(name.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (fd < 0) {
        reason = errno == ENOENT ? std::string("no such file") : std::string(std::strerror(errno));
        return -1;
    }
    const DWORD type = GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(fd)));
    if (type != FILE_TYPE_DISK) {
        reason = type == FILE_TYPE_PIPE ? "a pipe, not a regular file"
                 : type == FILE_TYPE_CHAR ? "a device, not a regular file"
                                          : "not a regular file";
        _close(fd);
        return -1;
    }
    return fd;
}

bool read_regular_file(const std::string& path, std::string& bytes, std::string& reason, uint64_t limit)
{
    const int fd = open_regular_file(path, reason);
    if (fd < 0)
        return false;
    bytes.clear();
    char chunk[65536];
    for (;;) {
        const int got = _read(fd, chunk, sizeof chunk);
        if (got < 0) {
            reason = std::strerror(errno);
            _close(fd);
            return false;
        }
        if (got == 0)
            break;
        if (uint64_t(got) > limit - bytes.size()) {
            reason = "larger than " + std::to_string(limit) + " bytes";
            _close(fd);
            return false;
        }
        bytes.append(chunk, size_t(got));
    }
    _close(fd);
    return true;
}
