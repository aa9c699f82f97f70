#include "file_names.h"

#include <stdio.h>

// std::filesystem::path converts a std::string from the 8-bit code page,
// and path::string converts back to it, losing what the page cannot hold;
// the u8 forms convert from and to UTF-8 instead.
std::filesystem::path filePath(const std::string& name)
{
    return std::filesystem::u8path(name);
}

std::string fileName(const std::filesystem::path& path)
{
    return path.u8string();
}

std::FILE* openFile(const std::string& name, const char* mode)
{
    const std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
    return _wfopen(filePath(name).c_str(), wideMode.c_str());
}
