// A temporary folder that removes itself, with whole-file helpers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    // Creates the sub-folder and returns its path.
    std::string make_dir(const std::string& name) const;
    void write(const std::string& name, const Bytes& data) const;
    Bytes read(const std::string& name) const;
    bool exists(const std::string& name) const;

private:
    std::string path_;
};

// Bytes that differ from 256-byte block to block, so a read from the wrong
// offset never matches by accident.
Bytes patterned(size_t size);
