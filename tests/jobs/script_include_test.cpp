// include(): where a name may lead, and what an included file gives the
// script that includes it, seen through the sizes reader (the same machine
// setup as a job's, without a device).
#include "recording_board.h"

#include "jobs/engine/script_include.h"
#include "jobs/script_sizes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using namespace jobs_test;

class ScriptIncludeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(root.path()).mkpath("scripts/lib"));
        ASSERT_TRUE(QDir(root.path()).mkpath("program/lib"));
        scripts = root.filePath("scripts");
        library = root.filePath("program/lib");
        ASSERT_TRUE(writeText(scripts + "/lib/own.nut", "OWN <- 1;\n"));
        ASSERT_TRUE(writeText(library + "/shared.nut", "SHARED <- 1;\n"));
        ASSERT_TRUE(writeText(library + "/own.nut", "OWN <- 2;\n"));
        ASSERT_TRUE(writeText(root.filePath("secret.nut"), "SECRET <- 1;\n"));
    }

    QString resolve(const QString& name)
    {
        std::string why;
        const std::string found =
            resolve_script_include(name.toStdString(), scripts.toStdString(), library.toStdString(), why);
        reason = QString::fromStdString(why);
        return QString::fromStdString(found);
    }

    QTemporaryDir root;
    QString scripts;
    QString library;
    QString reason;
};

TEST_F(ScriptIncludeTest, ResolvesInTheScriptsFolderThenTheProgramsLibraryOnly)
{
    ASSERT_TRUE(QFile::link(root.filePath("secret.nut"), scripts + "/lib/out.nut"));
    ASSERT_TRUE(QFile::link(root.filePath("secret.nut"), library + "/out2.nut"));
    ASSERT_TRUE(QFile::link(root.path(), scripts + "/up"));
    ASSERT_EQ(mkfifo(QFile::encodeName(scripts + "/lib/fifo.nut").constData(), 0600), 0);
    const QString scriptsReal = QDir(scripts).canonicalPath();
    const QString libraryReal = QDir(library).canonicalPath();
    struct Case {
        const char* name;
        QString found;     // empty: refused
        const char* says;  // part of the reason when refused
    };
    const Case cases[] = {
        {"lib/own.nut", scriptsReal + "/lib/own.nut", ""},  // the script's own copy comes first
        {"lib/shared.nut", libraryReal + "/shared.nut", ""},
        {"lib/none.nut", {}, "no such file in"},
        {"shared.nut", {}, "no such file in"},  // only lib/ names fall back
        {"../secret.nut", {}, "relative path"},
        {"lib/../../secret.nut", {}, "relative path"},
        {"./lib/own.nut", {}, "relative path"},
        {"lib//own.nut", {}, "relative path"},
        {"", {}, "relative path"},
        {"/etc/passwd", {}, "relative path"},
        {"lib\\own.nut", {}, "relative path"},
        {"C:/x.nut", {}, "relative path"},
        {"lib/out.nut", {}, "leads outside"},
        {"lib/out2.nut", {}, "leads outside"},
        {"up/secret.nut", {}, "leads outside"},
        {"lib/fifo.nut", {}, "fifo.nut"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(resolve(QString::fromUtf8(c.name)), c.found);
        if (c.found.isEmpty()) {
            EXPECT_TRUE(reason.contains(QString::fromUtf8(c.says))) << reason.toStdString();
        }
    }
}

// The sizes reader runs the top level as a job does, so SIZES may come from
// an included file; each file runs once however often it is named, and an
// error in it is the script's.
TEST_F(ScriptIncludeTest, IncludedFilesRunOnceInTheRootTable)
{
    ASSERT_TRUE(writeText(scripts + "/lib/board.nut",
                          "include(\"lib/board.nut\");\n"
                          "RUNS <- (\"RUNS\" in getroottable()) ? RUNS + 1 : 1;\n"
                          "SIZES <- { prg = [0x8000 * RUNS], chr = [0x2000] };\n"));
    const QString script = scripts + "/1.nut";
    ASSERT_TRUE(writeText(script, "include(\"lib/board.nut\");\ninclude(\"lib/board.nut\");\n"));
    ScriptSizes sizes;
    ASSERT_TRUE(read_script_sizes(script, sizes, reason)) << reason.toStdString();
    EXPECT_EQ(sizes.prgSizes(0), (std::vector<int32_t>{0x8000}));

    const struct {
        const char* included;
        const char* says;
    } broken[] = {
        {"throw \"board is broken\";\n", "board is broken"},
        {"function (\n", "expected 'IDENTIFIER'"},
        {nullptr, "no such file in"},
    };
    for (const auto& c : broken) {
        SCOPED_TRACE(c.says);
        QFile::remove(scripts + "/lib/bad.nut");
        if (c.included != nullptr) {
            ASSERT_TRUE(writeText(scripts + "/lib/bad.nut", c.included));
        }
        ASSERT_TRUE(writeText(script, "include(\"lib/bad.nut\");\nSIZES <- { prg = 0x8000, chr = 0 };\n"));
        EXPECT_FALSE(read_script_sizes(script, sizes, reason));
        EXPECT_TRUE(reason.contains(QString::fromUtf8(c.says))) << reason.toStdString();
    }
}

}  // namespace
