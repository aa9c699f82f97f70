#include "jobs/engine/script_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

#ifdef _WIN32
constexpr char kSeparator = '\\';
#else
constexpr char kSeparator = '/';
#endif

}  // namespace

bool path_exists(const std::string& path)
{
    std::error_code error;
    return std::filesystem::exists(std::filesystem::u8path(path), error);
}

std::string shown_path(std::string path)
{
    std::replace(path.begin(), path.end(), '/', kSeparator);
    return path;
}
