#include <cstdio>
#include <fstream>
#include <algorithm>
#include <functional>
#include <iterator>
#include <sys/stat.h>

#include "board_probe.h"

namespace sim::test {
namespace {

// A file in the test's temporary folder, removed again when it goes out of
// scope (TempDir is the shared /tmp unless TEST_TMPDIR says otherwise).
struct TempFile {
    std::string path;
    TempFile(const std::string& name, const std::vector<uint8_t>& bytes)
        : path(::testing::TempDir() + "/" + name)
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

// NES 2.0 gives sizes past 255 units with their high nibbles in byte 9, or
// in exponent form (nibble 0xF: 2^E * (2M + 1) bytes from the low byte
// EEEEEEMM). The image is read whole at the size the header gives.
TEST(LoadCart, ReadsNes2SizesInBothForms)
{
    const struct {
        const char* name;
        uint8_t prg_low, chr_low, byte9;
        size_t prg, chr;
    } cases[] = {
        {"4 MiB PRG, plain", 0x00, 0x00, 0x01, 4u << 20, 0},
        {"32 MiB PRG and 4 MiB CHR, plain", 0x00, 0x00, 0x28, 32u << 20, 4u << 20},
        {"24 KiB PRG, exponent (E 13, M 1)", 13 << 2 | 1, 0x01, 0x0F, 24 * 1024, 8 * 1024},
        {"32 KiB PRG and 2 KiB CHR, exponents", 15 << 2, 11 << 2, 0xFF, 32 * 1024, 2 * 1024},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> file(16 + c.prg + c.chr);
        for (size_t i = 16; i < file.size(); ++i)
            file[i] = static_cast<uint8_t>(i * 7 + (i >> 12));
        const uint8_t header[] = {'N', 'E', 'S', 0x1A, c.prg_low, c.chr_low, 0x00, 0x08, 0x00, c.byte9};
        std::copy(std::begin(header), std::end(header), file.begin());
        const TempFile temp("nes2-sizes.nes", file);
        CartImage image;
        std::string error;
        ASSERT_TRUE(load_cart(temp.path, image, error)) << error;
        ASSERT_EQ(image.prg.size(), c.prg);
        ASSERT_EQ(image.chr.size(), c.chr);
        EXPECT_TRUE(std::equal(image.prg.begin(), image.prg.end(), file.begin() + 16));
        EXPECT_TRUE(std::equal(image.chr.begin(), image.chr.end(), file.begin() + 16 + c.prg));
    }
}

TEST(LoadCart, RefusesNes2SizesItCannotHoldWithTheReason)
{
    const struct {
        const char* name;
        uint8_t prg_low, chr_low, byte9;
        const char* reason;
    } cases[] = {
        {"no PRG", 0x00, 0x01, 0x00,
         "declares no PRG ROM (header byte 4 and the low nibble of byte 9 are 0)"},
        {"56 MiB PRG", 0x00, 0x00, 0x0E, "declares 56 MiB of PRG ROM, more than the 32 MiB"},
        {"an exponent past 2^40", 63 << 2, 0x00, 0x0F, "declares an exponent past 2^40 bytes of PRG ROM"},
        {"2^32 bytes of CHR", 0x02, 32 << 2, 0xF0, "declares 4096 MiB of CHR ROM, more than the 32 MiB"},
        {"4 KiB PRG", 12 << 2, 0x00, 0x0F,
         "declares 4 KiB of PRG ROM, which is not a whole number of the 8 KiB"},
        {"512 bytes CHR", 0x02, 9 << 2, 0xF0,
         "declares 512 bytes of CHR ROM, which is not a whole number of the 1 KiB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> file(16 + 0x8000, 0);
        const uint8_t header[] = {'N', 'E', 'S', 0x1A, c.prg_low, c.chr_low, 0x00, 0x08, 0x00, c.byte9};
        std::copy(std::begin(header), std::end(header), file.begin());
        const TempFile temp("nes2-broken.nes", file);
        CartImage image;
        std::string error;
        EXPECT_FALSE(load_cart(temp.path, image, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace sim::test
