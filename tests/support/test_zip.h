// Zip archives for tests, written with libzip as a user's archiver would
// write them (link PkgConfig::LIBZIP). Header only, so that tests of any
// area can make a collection without the simulator.
#pragma once

#include <zip.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace test_zip {

struct Entry {
    std::string name;  // ending in "/": a folder entry
    std::string bytes;
    bool stored = false;  // not compressed: the bytes stand in the archive as they are
    bool encrypted = false;
};

// Writes the archive at path; false when libzip refused anything.
inline bool write(const std::string& path, const std::vector<Entry>& entries)
{
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (zip == nullptr)
        return false;
    for (const Entry& entry : entries) {
        zip_int64_t index = -1;
        if (!entry.name.empty() && entry.name.back() == '/') {
            index = zip_dir_add(zip, entry.name.c_str(), ZIP_FL_ENC_UTF_8);
        } else if (zip_source_t* source = zip_source_buffer(zip, entry.bytes.data(), entry.bytes.size(), 0)) {
            index = zip_file_add(zip, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
            if (index < 0)
                zip_source_free(source);
        }
        const auto at = static_cast<zip_uint64_t>(index);
        const bool good =
            index >= 0 &&
            zip_set_file_compression(zip, at, entry.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0) == 0 &&
            (!entry.encrypted || zip_file_set_encryption(zip, at, ZIP_EM_AES_256, "secret") == 0);
        if (!good) {
            zip_discard(zip);
            return false;
        }
    }
    return zip_close(zip) == 0;
}

// The bytes of an archive, to put inside another one. Empty on failure.
inline std::string bytes(const std::vector<Entry>& entries)
{
    char path[] = "/tmp/kestrel-test-zip-XXXXXX";
    const int fd = ::mkstemp(path);
    if (fd < 0)
        return {};
    ::close(fd);
    std::string content;
    if (write(path, entries)) {
        std::ifstream in(path, std::ios::binary);
        content.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::remove(path);
    return content;
}

}  // namespace test_zip
