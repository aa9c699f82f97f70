#include "temp_dir.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

#include "tests/support/stream_contents.h"

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder. Made by name rather
// than with mkdtemp, which Windows lacks: create_directory fails on a name
// that exists, so a folder is never shared.
TempDir::TempDir()
{
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate = fs::temp_directory_path() / ("kestrel-device-" + std::to_string(random()));
        std::error_code ec;
        if (fs::create_directory(candidate, ec)) {
            path_ = candidate.string();
            return;
        }
    }
    throw std::runtime_error("no temporary folder could be made");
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
