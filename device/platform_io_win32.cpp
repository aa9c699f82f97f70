// Win32 transfers and drive-letter listing.
#include "output_file.h"
#include "platform_io.h"
#include "volume.h"
#include "volume_choice.h"

#include <malloc.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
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
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_FLAG_NO_BUFFERING, nullptr);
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
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    DWORD written = 0;
    const bool ok = WriteFile(file, data, length, &written, nullptr) && written == length;
    CloseHandle(file);
    return ok ? static_cast<int32_t>(written) : 0;
}

// The Windows writer's temporary file ("TARGET.PID.tmp") is not tracked for
// signal handlers, which the Windows build does not install.
void remove_pending_temporary_file()
{
}

int32_t write_file_replacing(const char* path, const void* data, uint32_t length)
{
    if (length > INT32_MAX || path == nullptr || *path == '\0')
        return 0;
    // Only a regular file or a new name is replaced; a reparse point (a link)
    // is followed by the rename's target lookup, so it is refused here.
    const DWORD attributes = GetFileAttributesA(path);
    if (attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE | FILE_ATTRIBUTE_REPARSE_POINT)))
        return 0;
    char temporary[MAX_PATH + 32];
    if (std::snprintf(temporary, sizeof temporary, "%s.%lu.tmp", path, GetCurrentProcessId()) >=
        static_cast<int>(sizeof temporary))
        return 0;
    HANDLE file = CreateFileA(temporary, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    DWORD written = 0;
    bool ok = WriteFile(file, data, length, &written, nullptr) && written == length && FlushFileBuffers(file);
    ok = CloseHandle(file) && ok;
    ok = ok && MoveFileExA(temporary, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!ok) {
        DeleteFileA(temporary);
        return 0;
    }
    return static_cast<int32_t>(length);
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
