// The simulator's .sav, stats and make-cart files: renamed into place only
// over a regular file or a new name, never over a device node or a pipe.
#include "sim/atomic_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <dirent.h>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/support/stream_contents.h"

namespace sim {
namespace {

class AtomicFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/atomic-file-test.XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }

    std::string path(const char* name) const { return dir_ + "/" + name; }

    static std::string contents(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        return kestrel_test::stream_contents<std::string>(in);
    }

    static mode_t type_of(const std::string& file)
    {
        struct stat st;
        return ::lstat(file.c_str(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
    }

    std::set<std::string> entries() const
    {
        std::set<std::string> names;
        if (DIR* d = ::opendir(dir_.c_str())) {
            while (const dirent* e = ::readdir(d))
                if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
                    names.insert(e->d_name);
            ::closedir(d);
        }
        return names;
    }

    std::string dir_;
};

TEST_F(AtomicFile, RefusesWhatIsNotARegularFileAndLeavesItAsItWas)
{
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
    ASSERT_EQ(::mkdir(path("folder").c_str(), 0700), 0);
    ASSERT_EQ(::symlink("pipe", path("to-pipe").c_str()), 0);
    ASSERT_EQ(::symlink("absent", path("dangling").c_str()), 0);
    const struct {
        const char* name;
        mode_t type;
    } cases[] = {{"pipe", S_IFIFO}, {"folder", S_IFDIR}, {"to-pipe", S_IFLNK}, {"dangling", S_IFLNK}};
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(write_file_atomically(path(c.name), "data", 4, true, error)) << c.name;
        EXPECT_NE(error.find(path(c.name)), std::string::npos) << error;
        EXPECT_EQ(type_of(path(c.name)), c.type) << c.name << " was replaced";
    }
    EXPECT_EQ(type_of(path("pipe")), static_cast<mode_t>(S_IFIFO));
    EXPECT_EQ(entries(), (std::set<std::string>{"dangling", "folder", "pipe", "to-pipe"}))
        << "a temporary file was left behind";
}

TEST_F(AtomicFile, ReplacesARegularFileCreatesANewOneAndKeepsALink)
{
    std::ofstream(path("old.sav")) << "old";
    ASSERT_EQ(::symlink("old.sav", path("link.sav").c_str()), 0);
    std::string error;
    ASSERT_TRUE(write_file_atomically(path("new.sav"), "new", 3, true, error)) << error;
    EXPECT_EQ(contents(path("new.sav")), "new");
    ASSERT_TRUE(write_file_atomically(path("link.sav"), "via link", 8, false, error)) << error;
    EXPECT_EQ(type_of(path("link.sav")), static_cast<mode_t>(S_IFLNK));
    EXPECT_EQ(contents(path("old.sav")), "via link");
    EXPECT_EQ(entries(), (std::set<std::string>{"link.sav", "new.sav", "old.sav"}));
}

}  // namespace
}  // namespace sim
