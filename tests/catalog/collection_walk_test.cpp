// Walking a collection: folders, zip archives (nested ones among them) and
// every way a file or entry can fail to be an image.
#include "collection/collection_walk.h"
#include "nes_images.h"
#include "test_files.h"
#include "tests/support/test_zip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace {

// What the walk reported, in order, and the bytes of each image it handed
// over.
class Recorder : public CollectionVisitor {
public:
    void image(const FoundImage& image) override
    {
        events.push_back("image " + image.where + (image.inArchive ? " (in an archive)" : ""));
        bytes[image.where].assign(reinterpret_cast<const char*>(image.bytes),
                                  static_cast<std::size_t>(image.layout.imageSize()));
    }
    void skipped(const std::string& where, const std::string& reason) override
    {
        events.push_back("skipped " + where);
        reasons[where] = reason;
    }
    void ignored(const std::string& where) override { events.push_back("ignored " + where); }
    void archive(const std::string& where) override { events.push_back("archive " + where); }

    std::vector<std::string> events;
    std::map<std::string, std::string> bytes;
    std::map<std::string, std::string> reasons;
};

// A stored entry's bytes stand in the archive as they are; flipping one of
// them is what a bad sector does to an archive.
void damageStoredEntry(const std::string& archive, const std::string& entryBytes)
{
    std::string content = readFile(archive);
    const std::size_t at = content.find(entryBytes.substr(0, 64));
    ASSERT_NE(at, std::string::npos);
    content[at + entryBytes.size() / 2] ^= 0x55;
    std::ofstream(archive, std::ios::binary) << content;
}

// A small archive holding a huge one (here 65 MiB of zeros in a few hundred
// KiB) is skipped with the reason once the bound is passed, never written
// out; its neighbours are still read.
TEST(CollectionWalk, NestedArchiveLargerThanTheBoundIsSkipped)
{
    TempDir dir;
    const std::string image = nesImage(16, 8, 0, 6);
    const std::string outer = dir.file("bomb.zip");
    ASSERT_TRUE(test_zip::write(
        outer, {{"inner.zip", std::string((std::size_t{65} << 20), '\0')}, {"game.nes", image}}));

    Recorder walk;
    walkCollection({outer}, walk);
    EXPECT_EQ(walk.reasons[outer + ":inner.zip"],
              "an archive inside an archive that is larger than 64 MiB; Kestrel reads none that large");
    EXPECT_EQ(walk.bytes[outer + ":game.nes"], image);
}

}  // namespace

TEST(CollectionWalk, FoldersAndArchivesAreWalkedInNameOrderAndEachFaultIsSkippedAlone)
{
    TempDir dir;
    const std::string root = dir.file("collection");
    std::filesystem::create_directories(root + "/a/deeper");
    const std::string one = nesImage(32, 8, 0, 1), two = nesImage(16, 8, 0, 2),
                      three = nesImage(128, 0, 1, 3);
    const std::string four = nesImage(16, 0, 0, 4), five = nesImage(32, 0, 2, 5);
    dir.write("collection/b.nes", four);
    dir.write("collection/._b.nes", "Mac metadata");
    dir.write("collection/a/readme.txt", "my dumps");
    dir.write("collection/a/x.NES", three);
    ASSERT_TRUE(test_zip::write(root + "/a/deeper/pack.zip",
                                {{"games/", ""},
                                 {"games/one.nes", one},
                                 {"games/notes.txt", "notes"},
                                 {"__MACOSX/games/._one.nes", "Mac metadata"},
                                 {"inner.zip", test_zip::bytes({{"two.nes", two}})},
                                 {"locked.nes", one, false, true},
                                 {"bad.nes", std::string("NES\x1A", 4) + std::string(12, '\0')}}));
    dir.write("collection/c.zip", "not an archive at all");
    dir.write("collection/d.nes", "not an image at all");
    ASSERT_TRUE(test_zip::write(root + "/e.zip", {{"hurt.nes", five, true}}));
    damageStoredEntry(root + "/e.zip", five);
    std::filesystem::create_directory_symlink(root + "/a", root + "/link");
    const std::string named = dir.write("named.rom", two);  // named on its own: read whatever its name

    Recorder walk;
    walkCollection({root, named, dir.file("missing.nes")}, walk);
    const std::vector<std::string> expected = {
        "ignored " + root + "/._b.nes",
        "archive " + root + "/a/deeper/pack.zip",
        "image " + root + "/a/deeper/pack.zip:games/one.nes (in an archive)",
        "ignored " + root + "/a/deeper/pack.zip:games/notes.txt",
        "ignored " + root + "/a/deeper/pack.zip:__MACOSX/games/._one.nes",
        "archive " + root + "/a/deeper/pack.zip:inner.zip",
        "image " + root + "/a/deeper/pack.zip:inner.zip:two.nes (in an archive)",
        "skipped " + root + "/a/deeper/pack.zip:locked.nes",
        "skipped " + root + "/a/deeper/pack.zip:bad.nes",
        "ignored " + root + "/a/readme.txt",
        "image " + root + "/a/x.NES",
        "image " + root + "/b.nes",
        "skipped " + root + "/c.zip",
        "skipped " + root + "/d.nes",
        "archive " + root + "/e.zip",
        "skipped " + root + "/e.zip:hurt.nes",
        "skipped " + root + "/link",
        "image " + named,
        "skipped " + dir.file("missing.nes"),
    };
    EXPECT_EQ(walk.events, expected);

    EXPECT_EQ(walk.bytes[root + "/a/deeper/pack.zip:games/one.nes"], one);
    EXPECT_EQ(walk.bytes[root + "/a/deeper/pack.zip:inner.zip:two.nes"], two);
    EXPECT_EQ(walk.bytes[root + "/a/x.NES"], three);
    EXPECT_EQ(walk.bytes[root + "/b.nes"], four);
    EXPECT_EQ(walk.bytes[named], two);

    const std::pair<std::string, std::string> reasons[] = {
        {"/a/deeper/pack.zip:locked.nes", "the entry is encrypted"},
        {"/a/deeper/pack.zip:bad.nes", "the header declares no PRG ROM"},
        {"/c.zip", "not a zip archive that can be read (Not a zip archive)"},
        {"/d.nes", "not an iNES image"},
        {"/e.zip:hurt.nes", "the entry is damaged: CRC error"},
        {"/link", "a link to a folder, not followed"},
    };
    for (const auto& [where, reason] : reasons)
        EXPECT_EQ(walk.reasons[root + where].rfind(reason, 0), 0u)
            << where << ": " << walk.reasons[root + where];
    EXPECT_EQ(walk.reasons[dir.file("missing.nes")], "No such file or directory");
}

// Archives in archives are followed, but not without end: a file that nests
// them deeper than anyone packs games is no collection.
TEST(CollectionWalk, ArchivesNestedTooDeepAreSkipped)
{
    TempDir dir;
    const std::string image = nesImage(16, 8, 0, 6);
    const std::string level4 = test_zip::bytes({{"four.nes", image}});
    const std::string level3 = test_zip::bytes({{"three.nes", image}, {"level4.zip", level4}});
    const std::string level2 = test_zip::bytes({{"level3.zip", level3}});
    const std::string outer = dir.file("outer.zip");
    ASSERT_TRUE(test_zip::write(outer, {{"level2.zip", level2}}));

    Recorder walk;
    walkCollection({outer}, walk);
    const std::string three = outer + ":level2.zip:level3.zip";
    EXPECT_EQ(walk.events,
              (std::vector<std::string>{"archive " + outer, "archive " + outer + ":level2.zip",
                                        "archive " + three, "image " + three + ":three.nes (in an archive)",
                                        "skipped " + three + ":level4.zip"}));
    EXPECT_EQ(walk.bytes[three + ":three.nes"], image);
}
