#include "file_names.h"

std::filesystem::path filePath(const std::string& name)
{
    return std::filesystem::path(name);
}

std::string fileName(const std::filesystem::path& path)
{
    return path.string();
}

std::FILE* openFile(const std::string& name, const char* mode)
{
    return std::fopen(name.c_str(), mode);
}
