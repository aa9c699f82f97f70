// What only the Windows build of the catalogue can show: file names that
// the 8-bit code page cannot hold, and checksums past what zlib's 32-bit
// lengths reach. The tests that both builds share run beside these
// (tests/catalog, CMakeLists.txt here).
#include "catalog/cartridge_tsv.h"
#include "catalog/crc32.h"
#include "catalog/file_names.h"
#include "catalog/ines_row.h"
#include "tests/device/temp_dir.h"
#include "catalog/user_catalogue.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// A name with Japanese, Chinese and Latin letters: no 8-bit code page holds
// all of them, so a name that goes through one comes out with question marks.
const char kUtf8Name[] =
    "\xE3\x83\x89\xE3\x83\xA9\xE3\x82\xAD\xE3\x83\xA5\xE3\x83\xA9-\xE9\xAD\x82-J\xC3\xBCrgen";
const wchar_t kWideName[] = L"\u30C9\u30E9\u30AD\u30E5\u30E9-\u9B42-J\u00FCrgen";

std::wstring wide(const std::string& ascii)
{
    return std::wstring(ascii.begin(), ascii.end());
}

}  // namespace

TEST(Win32FileNames, Utf8NamesReachTheFileSystemAsThemselves)
{
    TempDir dir;  // its own path is plain ASCII
    const std::string folder = dir.path() + "/" + kUtf8Name;
    std::filesystem::create_directory(filePath(folder));
    // The folder has the name meant, as Windows spells it in UTF-16.
    const std::wstring wideFolder = wide(dir.path()) + L"/" + kWideName;
    EXPECT_NE(GetFileAttributesW(wideFolder.c_str()), INVALID_FILE_ATTRIBUTES);

    const std::string file = folder + "/" + kUtf8Name + ".nes";
    std::FILE* out = openFile(file, "wb");
    ASSERT_NE(out, nullptr);
    std::fputs("image", out);
    std::fclose(out);
    EXPECT_NE(GetFileAttributesW((wideFolder + L"/" + kWideName + L".nes").c_str()), INVALID_FILE_ATTRIBUTES);

    // Listed, the name comes back as it went in, and opens again.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(filePath(folder)))
        names.push_back(fileName(entry.path().filename()));
    ASSERT_EQ(names, std::vector<std::string>{file.substr(folder.size() + 1)});
    std::FILE* in = openFile(folder + "/" + names[0], "rb");
    EXPECT_NE(in, nullptr);
    if (in != nullptr)
        std::fclose(in);

    EXPECT_EQ(catalogueTitleFromPath(file), kUtf8Name);
}

TEST(Win32FileNames, UserCatalogueInAFolderOfAnyName)
{
    TempDir dir;
    // Made through the UTF-16 names, so that the reader alone has to find them.
    const std::wstring wideFolder = wide(dir.path()) + L"/" + kWideName;
    std::filesystem::create_directory(std::filesystem::path(wideFolder));
    std::ofstream(std::filesystem::path(wideFolder + L"/cartridges.tsv"), std::ios::binary)
        << cartridgeTsvHeader() << "\nHomebrew\t1990\tHomebrew\t\tnrom\t1\t00000001\t32768\t00000002\t8192\t"
        << "12345678\t0\n";

    const std::string folder = dir.path() + "/" + kUtf8Name;
    std::vector<CartridgeRow> rows;
    const std::vector<CatalogueProblem> problems = readUserCatalogue(folder + "/cartridges.tsv", true, rows);
    EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : formatCatalogueProblem(problems[0]));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].keyCrc, 0x12345678u);

    // A folder of that name is refused as a folder, not as a missing file.
    rows.clear();
    const std::vector<CatalogueProblem> folderProblems = readUserCatalogue(folder, true, rows);
    ASSERT_EQ(folderProblems.size(), 1u);
    EXPECT_EQ(folderProblems[0].reason, "is a folder, not a cartridge catalogue");
}

// zlib's lengths are a long, 32 bits on Windows: a whole collection's CRC-32
// combined past 2 GiB must still be that of the bytes.
TEST(Win32Crc32, CombinesPastTwoGibibytes)
{
    const std::int64_t length = (std::int64_t{1} << 31) + 4096;
    const std::vector<unsigned char> zeros(1 << 20);
    const char a[] = "123456789";
    uLong whole = crc32_z(0, reinterpret_cast<const Bytef*>(a), 9);
    uLong zerosOnly = 0;
    for (std::int64_t done = 0; done < length;) {
        const auto step = static_cast<z_size_t>(std::min<std::int64_t>(length - done, zeros.size()));
        whole = crc32_z(whole, zeros.data(), step);
        zerosOnly = crc32_z(zerosOnly, zeros.data(), step);
        done += static_cast<std::int64_t>(step);
    }
    EXPECT_EQ(combineCrc32(crc32(a, 9), static_cast<std::uint32_t>(zerosOnly), length),
              static_cast<std::uint32_t>(whole));
}
