// What only the Win32 transfers can show: unbuffered reads into buffers of
// any address, that no read is served from an earlier one, and the Win32
// replacement of a job's output file.
#include "device/output_file.h"
#include "tests/device/temp_dir.h"
#include "device/volume.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<std::string> names(const std::string& folder)
{
    std::vector<std::string> list;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        list.push_back(entry.path().filename().string());
    std::sort(list.begin(), list.end());
    return list;
}

// Rewrites the file in place through a handle of its own, as the device
// changes its files behind the reader's back.
void overwrite_in_place(const std::string& path, const Bytes& data)
{
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    EXPECT_TRUE(WriteFile(file, data.data(), static_cast<DWORD>(data.size()), &written, nullptr));
    CloseHandle(file);
}

}  // namespace

TEST(Win32Reads, EveryReadSeesTheFileAsItIsNow)
{
    TempDir dir;
    const std::string path = dir.file("K-DRIVER.DMP");
    const Bytes first = patterned(4096);
    Bytes second = first;
    std::reverse(second.begin(), second.end());
    dir.write("K-DRIVER.DMP", first);

    Bytes out(2048);
    ASSERT_EQ(read_at(path.c_str(), out.data(), 2048, 1024), 2048);
    EXPECT_TRUE(std::equal(out.begin(), out.end(), first.begin() + 1024));
    overwrite_in_place(path, second);
    ASSERT_EQ(read_at(path.c_str(), out.data(), 2048, 1024), 2048);
    EXPECT_TRUE(std::equal(out.begin(), out.end(), second.begin() + 1024));
}

// FILE_FLAG_NO_BUFFERING refuses buffers that are not sector-aligned; the
// caller's buffer may sit anywhere, and only the bytes read reach it.
TEST(Win32Reads, CallerBuffersAtAnyAddress)
{
    TempDir dir;
    const Bytes data = patterned(8192);
    dir.write("DUMP.ROM", data);
    for (const size_t shift : {size_t{1}, size_t{3}, size_t{511}}) {
        SCOPED_TRACE(shift);
        Bytes area(shift + 4096 + 16, 0xCC);
        ASSERT_EQ(read_at(dir.file("DUMP.ROM").c_str(), area.data() + shift, 4096, 4096), 4096);
        EXPECT_TRUE(
            std::equal(data.begin() + 4096, data.end(), area.begin() + static_cast<ptrdiff_t>(shift)));
        EXPECT_TRUE(std::all_of(area.begin() + static_cast<ptrdiff_t>(shift) + 4096, area.end(),
                                [](uint8_t b) { return b == 0xCC; }));
    }
}

TEST(Win32OutputFile, ReplacesFilesRefusesFoldersAndLeavesNoDebris)
{
    TempDir dir;
    const Bytes old_dump(100, 0x11);
    const Bytes dump = patterned(40976);
    auto write = [&](const std::string& name, const Bytes& bytes) {
        return write_file_replacing(dir.file(name).c_str(), bytes.data(),
                                    static_cast<uint32_t>(bytes.size()));
    };

    ASSERT_EQ(write("new.nes", dump), 40976);
    EXPECT_EQ(dir.read("new.nes"), dump);

    dir.write("old.nes", old_dump);
    ASSERT_EQ(write("old.nes", dump), 40976);
    EXPECT_EQ(dir.read("old.nes"), dump);

    dir.make_dir("folder.nes");
    EXPECT_EQ(write("folder.nes", dump), 0);
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("folder.nes")));

    // A target in a folder that does not exist: nothing written anywhere.
    EXPECT_EQ(write("missing/x.nes", dump), 0);
    EXPECT_EQ(names(dir.path()), (std::vector<std::string>{"folder.nes", "new.nes", "old.nes"}));
}

// Our file names are UTF-8 on Windows: a dump named in letters that no 8-bit
// code page holds all of gets that name, and replaces a file of that name.
TEST(Win32OutputFile, NamesAreUtf8)
{
    TempDir dir;
    const std::string utf8 = dir.file(
        "\xE3\x83\x89\xE3\x83\xA9\xE3\x82\xAD\xE3\x83\xA5\xE3\x83\xA9-\xE9\xAD\x82-J\xC3\xBCrgen.nes");
    const std::wstring wide = std::filesystem::path(dir.path()).wstring() +
                              L"/\u30C9\u30E9\u30AD\u30E5\u30E9-\u9B42-J\u00FCrgen.nes";
    for (const uint8_t fill : {uint8_t{0x11}, uint8_t{0x22}}) {
        const Bytes dump(40976, fill);
        ASSERT_EQ(write_file_replacing(utf8.c_str(), dump.data(), static_cast<uint32_t>(dump.size())), 40976);
        std::ifstream in(std::filesystem::path(wide), std::ios::binary);
        const Bytes written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(written, dump);
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}
