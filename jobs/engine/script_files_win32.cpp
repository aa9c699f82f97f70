#include "jobs/engine/script_files.h"

#include <windows.h>

#include <io.h>

std::string script_file_name(const std::string& path)
{
    const int wide = MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), nullptr, 0);
    std::wstring utf16(static_cast<size_t>(wide), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), utf16.data(), wide);
    const int narrow = WideCharToMultiByte(CP_ACP, 0, utf16.data(), wide, nullptr, 0, nullptr, nullptr);
    std::string ansi(static_cast<size_t>(narrow), '\0');
    WideCharToMultiByte(CP_ACP, 0, utf16.data(), wide, ansi.data(), narrow, nullptr, nullptr);
    return ansi;
}

void close_input_file(int descriptor)
{
    _close(descriptor);
}
