// No script ships unproven: every mapper script in mapper/ has dump cases,
// and those that handle save RAM or flash have cases for that too.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "jobs/script_sizes.h"
#include "proven_cases.h"

namespace mapper_test {
namespace {

struct Script {
    int mapper;
    QString text;
};

// The file's text followed by the text of the library files it includes,
// where a board family keeps its entry points.
QString with_included(const QDir& folder, const QString& file)
{
    QFile in(folder.filePath(file));
    EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << file.toStdString();
    QString text = QString::fromUtf8(in.readAll());
    const QRegularExpression include("^include\\(\"(lib/[^\"]+)\"\\);", QRegularExpression::MultilineOption);
    for (auto it = include.globalMatch(text); it.hasNext();)
        text += with_included(folder, it.next().captured(1));
    return text;
}

std::vector<Script> shipped_scripts()
{
    std::vector<Script> scripts;
    const QDir folder(KESTREL_MAPPER_DIR);
    const QRegularExpression name("^(\\d+)\\.nut$");
    for (const QString& file : folder.entryList({"*.nut"}, QDir::Files)) {
        const auto match = name.match(file);
        if (!match.hasMatch()) {
            ADD_FAILURE() << file.toStdString() << " is not named after a mapper number";
            continue;
        }
        scripts.push_back({match.captured(1).toInt(), with_included(folder, file)});
    }
    return scripts;
}

bool defines(const Script& script, const char* entry)
{
    return script.text.contains(QRegularExpression(QString("\\bfunction\\s+%1\\s*\\(").arg(entry)));
}

TEST(ScriptCoverage, EveryShippedScriptIsProvenOnTheSimulator)
{
    const std::vector<Script> scripts = shipped_scripts();
    ASSERT_FALSE(scripts.empty());
    for (const Script& script : scripts) {
        SCOPED_TRACE("mapper/" + std::to_string(script.mapper) + ".nut");
        EXPECT_TRUE(proven(Proven::Dump).count(script.mapper)) << "no dump case";
        if (defines(script, "ram_dump")) {
            EXPECT_TRUE(proven(Proven::Ram).count(script.mapper)) << "handles save RAM, but no RAM case";
        }
        if (defines(script, "cpu_flash")) {
            EXPECT_TRUE(proven(Proven::Flash).count(script.mapper)) << "flashes, but no flash case";
        }
    }
}

// Every shipped script says which sizes its board comes in, so that a job
// of other sizes is refused before it starts; a board with save RAM names
// its sizes too.
TEST(ScriptCoverage, EveryShippedScriptDeclaresItsSizes)
{
    for (const Script& script : shipped_scripts()) {
        const QString path = QDir(KESTREL_MAPPER_DIR).filePath(QString::number(script.mapper) + ".nut");
        SCOPED_TRACE(path.toStdString());
        ScriptSizes sizes;
        QString reason;
        ASSERT_TRUE(read_script_sizes(path, sizes, reason)) << reason.toStdString();
        EXPECT_TRUE(sizes.declared);
        EXPECT_EQ(defines(script, "ram_dump"), !sizes.ramSizes().empty());
    }
}

}  // namespace
}  // namespace mapper_test
