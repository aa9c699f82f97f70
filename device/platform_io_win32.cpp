// Win32 transfers and drive-letter listing.
#include "output_file.h"
#include "platform_io.h"
#include "volume.h"
#include "volume_choice.h"

#include <malloc.h>
#include <windows.h>

#include <atomic>
#include <cstring>
#include <cwchar>
#include <memory>
#include <string>

namespace {

struct AlignedFree {
    void operator()(void* p) const { _aligned_free(p); }
};
using AlignedArea = std::unique_ptr<uint8_t, AlignedFree>;

// FILE_FLAG_NO_BUFFERING wants a sector-aligned buffer, which neither the
// caller's buffer nor bounce_buffer promises; transfer through our own.
AlignedArea allocate_aligned(uint32_t length)
{
    return AlignedArea(static_cast<uint8_t*>(_aligned_malloc(aligned_size(length), kTransferAlignment)));
}

// Our file names are UTF-8 on Windows (output_file.h); the device's own
// names are plain ASCII, which is the same in every code page.
std::wstring wide_name(const char* utf8)
{
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, -1, nullptr, 0);
    if (length <= 1)
        return {};
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, -1, &wide[0], length);
    wide.pop_back();  // the terminating zero, which c_str() adds again
    return wide;
}

// The temporary file that write_file_replacing is writing, for
// remove_pending_temporary_file, which runs on the thread that Windows starts
// for a Ctrl-C: a fixed area and a flag rather than a string that could be
// half assigned.
constexpr size_t kLongestTemporaryName = 32768;
wchar_t pending_temporary[kLongestTemporaryName];
std::atomic<bool> temporary_pending{false};

bool seek_to(HANDLE file, int64_t offset)
{
    LONG high = static_cast<LONG>(offset >> 32);
    const DWORD low = SetFilePointer(file, static_cast<LONG>(offset & 0xFFFFFFFF), &high, FILE_BEGIN);
    return !(low == INVALID_SET_FILE_POINTER && GetLastError() != NO_ERROR);
}

}  // namespace

int32_t read_at(const char* path, void* buffer, uint32_t length, int64_t offset)
{
    if (!sector_aligned_span(offset, length))
        return 0;
    AlignedArea area = allocate_aligned(length);
    if (!area)
        return 0;
    const std::wstring name = wide_name(path);
    if (name.empty())
        return 0;
    HANDLE file = CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_NO_BUFFERING, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    DWORD count = 0;
    if (!seek_to(file, offset) || !ReadFile(file, area.get(), length, &count, nullptr))
        count = 0;
    CloseHandle(file);
    if (count > 0)
        std::memcpy(buffer, area.get(), count);
    return static_cast<int32_t>(count);
}

int32_t write_whole_file(const char* path, const void* data, uint32_t length)
{
    if (length > INT32_MAX)
        return 0;
    const std::wstring name = wide_name(path);
    if (name.empty())
        return 0;
    HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    // The reply is read right after the command, so the command must have
    // reached the device when the write returns, also where the user has
    // turned on write caching for the drive.
    DWORD written = 0;
    const bool ok =
        WriteFile(file, data, length, &written, nullptr) && written == length && FlushFileBuffers(file);
    const bool closed = CloseHandle(file);
    return ok && closed ? static_cast<int32_t>(written) : 0;
}

// The file is open without sharing but for deletion: deleting it marks it,
// and Windows removes it when the handle closes, at the latest when the
// process ends.
void remove_pending_temporary_file()
{
    if (temporary_pending.load())
        DeleteFileW(pending_temporary);
}

int32_t write_file_replacing(const char* path, const void* data, uint32_t length)
{
    if (length > INT32_MAX || path == nullptr || *path == '\0')
        return 0;
    // Only a regular file or a new name is replaced; a reparse point (a link)
    // is followed by the rename's target lookup, so it is refused here.
    const std::wstring target = wide_name(path);
    if (target.empty())
        return 0;
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE | FILE_ATTRIBUTE_REPARSE_POINT)))
        return 0;
    const std::wstring temporary = target + L"." + std::to_wstring(GetCurrentProcessId()) + L".tmp";
    if (temporary.size() >= kLongestTemporaryName)
        return 0;
    HANDLE file =
        CreateFileW(temporary.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    std::wmemcpy(pending_temporary, temporary.c_str(), temporary.size() + 1);
    temporary_pending = true;
    DWORD written = 0;
    bool ok = WriteFile(file, data, length, &written, nullptr) && written == length && FlushFileBuffers(file);
    ok = CloseHandle(file) && ok;
    ok = ok &&
         MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!ok)
        DeleteFileW(temporary.c_str());
    temporary_pending = false;
    return ok ? static_cast<int32_t>(length) : 0;
}

std::vector<VolumeCandidate> system_candidates()
{
    std::vector<VolumeCandidate> result;
    const DWORD drives = GetLogicalDrives();
    for (int i = 0; i < 26; ++i) {
        if (!(drives & (DWORD(1) << i)))
            continue;
        const char letter = static_cast<char>('A' + i);
        const char root[] = {letter, ':', '\0'};
        const char type_root[] = {letter, ':', '\\', '\0'};
        result.push_back(VolumeCandidate{root, letter, GetDriveTypeA(type_root) == DRIVE_REMOVABLE});
    }
    return result;
}
