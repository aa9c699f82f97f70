#include <cstdio>
#include <fstream>
#include <functional>
#include <sys/stat.h>

#include "board_probe.h"

namespace sim::test {
namespace {

// A file in the test's temporary folder, removed again when it goes out of
// scope (TempDir is the shared /tmp unless TEST_TMPDIR says otherwise).
struct TempFile {
    std::string path;
    TempFile(const std::string& name, const std::vector<uint8_t>& bytes) : path(::testing::TempDir() + "/" + name)
    {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    ~TempFile() { std::remove(path.c_str()); }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
};

std::vector<uint8_t> nrom_file()
{
    return make_synthetic_cart({0, 0x4000, 0x2000});
}

TEST(LoadCart, RefusesBrokenFilesWithAReason)
{
    struct Case {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> damage;
        const char* reason;
    };
    const Case cases[] = {
        {"short.nes", [](auto& f) { f.resize(10); }, "too short"},
        {"magic.nes", [](auto& f) { f[3] = 0x1B; }, "bad magic"},
        {"noprg.nes", [](auto& f) { f[4] = 0; }, "no PRG"},
        {"truncated.nes", [](auto& f) { f.pop_back(); }, "does not match its header"},
        {"bigger.nes", [](auto& f) { f[5] = 2; }, "does not match its header"},
        {"notrainer.nes", [](auto& f) { f[6] |= 0x04; }, "512 trainer"},
    };
    for (const auto& c : cases) {
        auto file = nrom_file();
        c.damage(file);
        CartImage image;
        std::string error;
        const TempFile temp(c.name, file);
        EXPECT_FALSE(load_cart(temp.path, image, error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
        EXPECT_NE(error.find(c.name), std::string::npos) << "the message names the file: " << error;
    }

    CartImage image;
    std::string error;
    EXPECT_FALSE(load_cart(::testing::TempDir() + "/absent.nes", image, error));
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

// Real dumps may carry bytes after the image (a title, padding): the
// declared image is the cartridge, and the rest is counted, not loaded.
TEST(LoadCart, BytesAfterTheDeclaredImageAreLeftOut)
{
    auto file = nrom_file();
    const auto declared = file;
    file.resize(file.size() + 4096, 0x5A);
    const TempFile temp("padded.nes", file);
    CartImage image;
    std::string error;
    ASSERT_TRUE(load_cart(temp.path, image, error)) << error;
    EXPECT_EQ(image.ignored_bytes, 4096u);
    EXPECT_EQ(image.prg, std::vector<uint8_t>(declared.begin() + 16, declared.begin() + 16 + 0x4000));
    EXPECT_EQ(image.chr, std::vector<uint8_t>(declared.begin() + 16 + 0x4000, declared.end()));
}

// What is not a regular file is refused by name, not read: a folder used to
// throw out of the reader, /dev/zero to be read without end, a pipe with no
// writer to block the open.
TEST(LoadCart, RefusesWhatIsNotARegularFile)
{
    const std::string fifo = ::testing::TempDir() + "/pipe.nes";
    std::remove(fifo.c_str());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {::testing::TempDir(), "is a folder"},
        {"/dev/zero", "not a regular file"},
        {fifo, "not a regular file"},
    };
    for (const auto& c : cases) {
        CartImage image;
        std::string error;
        EXPECT_FALSE(load_cart(c.path, image, error)) << c.path;
        EXPECT_NE(error.find(c.path), std::string::npos) << "the message names the file: " << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::remove(fifo.c_str());
}

TEST(LoadCart, SkipsTheTrainer)
{
    auto file = nrom_file();
    file[6] |= 0x04;
    file.insert(file.begin() + 16, 512, 0xEE);
    CartImage image;
    std::string error;
    const TempFile temp("trainer.nes", file);
    ASSERT_TRUE(load_cart(temp.path, image, error)) << error;
    ASSERT_EQ(image.prg.size(), 0x4000u);
    ASSERT_EQ(image.chr.size(), 0x2000u);
    BlockSignature sig;
    ASSERT_TRUE(read_block_signature(image.prg.data(), sig));
    EXPECT_EQ(sig.block, 0u);
    ASSERT_TRUE(read_block_signature(image.chr.data(), sig));
    EXPECT_TRUE(sig.chr);
}

TEST(LoadCart, ReadsMapperFlagsAndIgnoresOldToolNamesInTheHeader)
{
    struct Case {
        uint8_t flags6, flags7;
        const char* tail;  // header bytes 12-15
        int mapper;
        bool battery;
        CartImage::Mirroring mirroring;
    };
    using M = CartImage::Mirroring;
    const Case cases[] = {
        {0x20, 0x40, "\0\0\0\0", 66, false, M::Horizontal},
        {0x13, 0x00, "\0\0\0\0", 1, true, M::Vertical},
        {0x4A, 0x00, "\0\0\0\0", 4, true, M::FourScreen},
        {0x70, 0x44, "ude!", 7, false, M::Horizontal},      // byte 7 is text, not a mapper nibble
        {0x70, 0x44, "\0\0\0\0", 7, false, M::Horizontal},  // bits 2-3 = 01: an old tool's byte
        // NES 2.0 headers (byte 7 bits 2-3 = 10) use bytes 12-15 (timing,
        // expansion device); byte 7 still holds the mapper's high nibble.
        {0x21, 0x48, "\x01\0\0\x01", 66, false, M::Vertical},
    };
    for (const auto& c : cases) {
        auto file = nrom_file();
        file[6] = c.flags6;
        file[7] = c.flags7;
        std::copy(c.tail, c.tail + 4, file.begin() + 12);
        CartImage image;
        std::string error;
        const TempFile temp("flags.nes", file);
        ASSERT_TRUE(load_cart(temp.path, image, error)) << error;
        EXPECT_EQ(image.mapper, c.mapper);
        EXPECT_EQ(image.battery, c.battery);
        EXPECT_EQ(image.mirroring, c.mirroring);
    }
}

// Mapper bits 8-11 and the submapper sit in byte 8 of an NES 2.0 header; in
// any other header byte 8 is something else (PRG RAM size, or text) and adds
// nothing.
TEST(LoadCart, ReadsNes2MapperBitsAndSubmapperFromByte8)
{
    const struct {
        uint8_t flags7, byte8;
        int mapper;
        int submapper;
    } cases[] = {{0x08, 0x01, 268, 0}, {0x38, 0x01, 0x13C, 0}, {0x08, 0xF2, 0x20C, 15}, {0x00, 0x31, 12, 0}};
    for (const auto& c : cases) {
        auto file = nrom_file();
        file[6] = 0xC0;
        file[7] = c.flags7;
        file[8] = c.byte8;
        CartImage image;
        std::string error;
        const TempFile temp("nes2.nes", file);
        ASSERT_TRUE(load_cart(temp.path, image, error)) << error;
        EXPECT_EQ(image.mapper, c.mapper);
        EXPECT_EQ(image.submapper, c.submapper);
    }
}

}  // namespace
}  // namespace sim::test
