// The device lock on Windows: LockFileEx on a file in the program data
// folder, which every user may create files in and read.
#include "volume_lock.h"

#include <windows.h>

#include <cctype>
#include <cstdlib>
#include <string>

namespace {

std::string lock_folder()
{
    char data[MAX_PATH];
    const DWORD n = GetEnvironmentVariableA("ProgramData", data, sizeof data);
    std::string folder;
    if (n > 0 && n < sizeof data) {
        folder = std::string(data) + "\\Kestrel";
    } else {
        char temp[MAX_PATH];
        const DWORD t = GetTempPathA(sizeof temp, temp);
        folder = (t > 0 && t < sizeof temp) ? std::string(temp) + "Kestrel" : std::string("C:\\Kestrel");
    }
    CreateDirectoryA(folder.c_str(), nullptr);  // an existing folder is fine
    return folder;
}

// The volume's GUID name stays the same when the drive letter changes;
// without one, the upper-cased root stands for the volume.
std::string volume_identity(const char* root)
{
    std::string mount(root);
    if (mount.empty() || (mount.back() != '\\' && mount.back() != '/'))
        mount += '\\';
    char guid[MAX_PATH];
    if (GetVolumeNameForVolumeMountPointA(mount.c_str(), guid, sizeof guid))
        return guid;
    for (char& c : mount)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return mount;
}

}  // namespace

std::string VolumeLock::lockFileFor(const char* root)
{
    return lock_folder() + "\\" + volume_lock_name(volume_identity(root)) + ".lock";
}

VolumeLock::Result VolumeLock::tryLock(const char* root)
{
    unlock();
    problem_.clear();
    const std::string path = lockFileFor(root);
    // Read access is enough for a lock, and is what other users are granted
    // on a file that one user created there.
    HANDLE file =
        CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        problem_ = path + ": cannot be opened (error " + std::to_string(GetLastError()) + ")";
        return Result::Failed;
    }
    OVERLAPPED at = {};
    if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
        const DWORD error = GetLastError();
        CloseHandle(file);
        if (error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING)
            return Result::Busy;
        problem_ = path + ": cannot be locked (error " + std::to_string(error) + ")";
        return Result::Failed;
    }
    handle_ = reinterpret_cast<intptr_t>(file);
    return Result::Locked;
}

// Closing the handle drops the lock; Windows drops it too when the process
// ends, however it ends.
void VolumeLock::unlock()
{
    if (handle_ == kNoHandle)
        return;
    CloseHandle(reinterpret_cast<HANDLE>(handle_));
    handle_ = kNoHandle;
}
