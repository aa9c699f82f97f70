#include "include_layers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

class FixtureTree {
public:
    FixtureTree()
    {
        std::string pattern = (fs::temp_directory_path() / "kestrel-layers-XXXXXX").string();
        root_ = mkdtemp(&pattern[0]);
    }
    ~FixtureTree() { fs::remove_all(root_); }
    void write(const std::string& relative, const std::string& text) const
    {
        fs::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative) << text;
    }
    std::string root() const { return root_.string(); }

private:
    fs::path root_;
};

}  // namespace

// The tree as it is: every include of ours keeps to its folder's README.
TEST(IncludeLayers, EveryIncludeKeepsToItsFoldersRule)
{
    const auto rules = layers::folderRules(KESTREL_SOURCE_DIR);
    for (const char* folder : {"device/", "jobs/", "requests/", "ui/", "cli/", "catalog/"})
        EXPECT_TRUE(rules.count(folder)) << folder << " has no rule the test can read";
    EXPECT_EQ(joined(layers::layerViolations(KESTREL_SOURCE_DIR)), "");
}

// A small tree in which each way of crossing a boundary occurs once, beside
// includes that are allowed: directly named, through "what it depends on",
// the folder itself, a single file, and a third-party header.
TEST(IncludeLayers, FindsEachKindOfCrossing)
{
    FixtureTree tree;
    tree.write("base/README.md", "# base\n\nMay depend on: the standard library only.\n");
    tree.write("base/a.h", "#pragma once\n#include \"b.h\"\n#include \"zlib_like.h\"\n");
    tree.write("base/b.h", "#pragma once\n");
    tree.write("mid/README.md", "# mid\n\nMay depend on: `base/`, and `other/one.h`. Never on `top/`.\n");
    tree.write("mid/m.h", "#include \"base/a.h\"\n#include \"other/one.h\"\n#include \"other/two.h\"\n");
    tree.write("other/README.md", "May depend on: nothing.\n");
    tree.write("other/one.h", "");
    tree.write("other/two.h", "");
    tree.write("top/README.md", "May depend on: mid/ and what it depends on.\n");
    tree.write("top/t.cpp", "#include \"base/b.h\"\n#include \"mid/m.h\"\n  #  include \"other/one.h\"\n#include <other/two.h>\n");
    tree.write("top/u.cpp", "#include \"a.h\"\n");  // unqualified, found through an include path
    tree.write("base/sub/a.h", "#include \"../../top/t.cpp\"\n");
    // Allowed by the rules, but without its folder; a name that only ends
    // like a file of ours (xone.h) is not that file.
    tree.write("mid/n.cpp", "#include \"m.h\"\n#include \"one.h\"\n#include \"sub/a.h\"\n#include \"ne.h\"\n");
    tree.write("tests/x.cpp", "#include \"top/t.cpp\"\n#include \"two.h\"\n");  // style only: no rule

    EXPECT_EQ(joined(layers::layerViolations(tree.root())),
              "base/sub/a.h:1: includes ../../top/t.cpp (top/t.cpp: base/ may not depend on it)\n"
              "mid/m.h:3: includes other/two.h (other/two.h: mid/ may not depend on it)\n"
              "mid/n.cpp:2: includes one.h (a header of another folder: write #include \"other/one.h\")\n"
              "mid/n.cpp:3: includes sub/a.h (a header of another folder: write #include \"base/sub/a.h\")\n"
              "tests/x.cpp:2: includes two.h (a header of another folder: write #include \"other/two.h\")\n"
              "top/u.cpp:1: includes a.h (several files of that name: qualify it with its folder)\n");
}

TEST(IncludeLayers, RuleStopsAtWhatIsForbidden)
{
    const layers::LayerRule rule =
        layers::parseRule("# x\n\nMay depend on: `a/` and what lies below it (`b/`). Never on `c/`.\n\n`d/` later.\n", "x/");
    EXPECT_EQ(rule.allowed, (std::set<std::string>{"a/", "b/"}));
    EXPECT_EQ(rule.transitiveFrom, (std::vector<std::string>{"a/", "b/"}));
}

// The job thread, the script host, the natives and the job state depend one
// way: no module of jobs/ reaches back to one that reaches it.
TEST(IncludeCircles, NoneInJobs)
{
    EXPECT_EQ(joined(layers::includeCircles(KESTREL_SOURCE_DIR, "jobs/")), "");
}

// A header and its .cpp are one module: a circle through two files that
// never include each other's header is still found, and so is a longer one.
TEST(IncludeCircles, FindsCirclesThroughSourceFiles)
{
    FixtureTree tree;
    tree.write("jobs/thread.h", "#pragma once\n");
    tree.write("jobs/thread.cpp", "#include \"jobs/thread.h\"\n#include \"jobs/host.h\"\n");
    tree.write("jobs/host.h", "#pragma once\n#include <squirrel.h>\n");
    tree.write("jobs/host.cpp", "#include \"host.h\"\n#include \"jobs/thread.h\"\n");
    tree.write("jobs/a.h", "#include \"jobs/b.h\"\n");
    tree.write("jobs/b.h", "#include \"jobs/engine/c.h\"\n");
    tree.write("jobs/engine/c.h", "#pragma once\n");
    tree.write("jobs/engine/c.cpp", "#include \"../a.h\"\n#include \"other/x.h\"\n");
    tree.write("jobs/state.h", "#pragma once\n");
    tree.write("jobs/natives.cpp", "#include \"jobs/state.h\"\n");
    tree.write("other/x.h", "#include \"jobs/a.h\"\n");

    EXPECT_EQ(joined(layers::includeCircles(tree.root(), "jobs/")),
              "jobs/a -> jobs/b -> jobs/engine/c -> jobs/a\n"
              "jobs/host -> jobs/thread -> jobs/host\n");
}
