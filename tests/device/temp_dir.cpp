#include "temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "stream_contents.h"

namespace fs = std::filesystem;

TempDir::TempDir()
{
    std::string pattern = (fs::temp_directory_path() / "kestrel-device-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir()
{
    std::error_code ec;
    fs::remove_all(path_, ec);
}

std::string TempDir::make_dir(const std::string& name) const
{
    fs::create_directories(file(name));
    return file(name);
}

void TempDir::write(const std::string& name, const Bytes& data) const
{
    std::ofstream out(file(name), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

Bytes TempDir::read(const std::string& name) const
{
    std::ifstream in(file(name), std::ios::binary);
    return kestrel_test::stream_contents<Bytes>(in);
}

bool TempDir::exists(const std::string& name) const
{
    return fs::exists(file(name));
}

Bytes patterned(size_t size)
{
    Bytes data(size);
    for (size_t i = 0; i < size; ++i)
        data[i] = static_cast<uint8_t>(i * 7 + i / 256 * 13 + 1);
    return data;
}
