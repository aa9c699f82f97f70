// The script host against a recording board: which entry points run, in what
// order and with what sizes, the lines around them, how failures of the
// script count, and the erase wait.
#include "recording_board.h"

#include <QTemporaryDir>

#include <squirrel.h>

#include <gtest/gtest.h>

namespace {

using namespace jobs_test;

// Every entry point says that it ran, with its arguments.
const char kAllEntries[] = R"(
function report(name, d, a, b) { print(name + " " + typeof d + " " + a + " " + b) }
function cpu_dump(d, a, b) { report("cpu_dump", d, a, b) }
function ppu_dump(d, a, b) { report("ppu_dump", d, a, b) }
function cpu_erase(d, a, b) { report("cpu_erase", d, a, b); cpu_write_flash(d, 0xD555, 0xAA) }
function ppu_erase(d, a, b) { report("ppu_erase", d, a, b); ppu_write(d, 0x1555, 0xAA) }
function cpu_flash(d, a, b) { report("cpu_flash", d, a, b) }
function ppu_flash(d, a, b) { report("ppu_flash", d, a, b) }
function ram_dump(d, a, b) { report("ram_dump", d, a, b) }
)";

class ScriptHost : public ::testing::Test {
protected:
    QTemporaryDir folder;
    RecordedJob recorded;

    // Writes the script and points the job at it.
    void script(const std::string& text)
    {
        recorded.job.scriptPath = folder.filePath("mapper.nut").toStdString();
        ASSERT_TRUE(writeText(QString::fromStdString(recorded.job.scriptPath), text));
    }
    bool run(JobKind kind, int32_t prg, int32_t chr, int32_t ram)
    {
        recorded.prepare(kind, prg, chr, ram);
        return run_job_script(recorded.job);
    }
};

struct EntryCase {
    JobKind kind;
    int32_t prg, chr, ram;
    QStringList lines;
};

TEST_F(ScriptHost, EntriesRunInOrderFramedByTheirLines)
{
    const EntryCase cases[] = {
        {JobKind::DumpRom,
         32768,
         8192,
         0,
         {"Start dump PRG...", "cpu_dump userdata 32768 32768", "Dump PRG finish.", "Start dump CHR...",
          "ppu_dump userdata 8192 8192", "Dump CHR finish."}},
        {JobKind::DumpRom,
         131072,
         0,
         8192,
         {"Start dump PRG...", "cpu_dump userdata 131072 131072", "Dump PRG finish."}},
        {JobKind::FlashRom,
         32768,
         8192,
         0,
         {"Start erase PRG...", "cpu_erase userdata 32768 32768", "Erase PRG finish.", "Start erase CHR...",
          "ppu_erase userdata 8192 8192", "Erase CHR finish.", "Start flash PRG...",
          "cpu_flash userdata 32768 32768", "Flash PRG finish.", "Start flash CHR...",
          "ppu_flash userdata 8192 8192", "Flash CHR finish."}},
        {JobKind::FlashRom,
         32768,
         0,
         0,
         {"Start erase PRG...", "cpu_erase userdata 32768 32768", "Erase PRG finish.", "Start flash PRG...",
          "cpu_flash userdata 32768 32768", "Flash PRG finish."}},
        // The RAM entry gets ramSize twice, whatever the PRG size says.
        {JobKind::ReadRam,
         131072,
         8192,
         32768,
         {"Start read SRAM...", "ram_dump userdata 32768 32768", "SRAM read finish."}},
        {JobKind::WriteRam,
         131072,
         8192,
         8192,
         {"Start write SRAM...", "ram_dump userdata 8192 8192", "SRAM write finish."}},
    };
    script(kAllEntries);
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        SCOPED_TRACE(c.chr);
        recorded.signalsSeen.clear();
        RecordingBoard board(recorded.job);
        EXPECT_TRUE(run(c.kind, c.prg, c.chr, c.ram));
        EXPECT_EQ(recorded.logLines(), c.lines);
        // Before the first erase the chips are looked at for an erase still
        // running; the erase waits read their status: CPU 0xE000, PPU 0x0000.
        QStringList statusReads;
        if (c.kind == JobKind::FlashRom)
            statusReads << "read_cpu e000 512 @elsewhere";
        if (c.kind == JobKind::FlashRom && c.chr != 0)
            statusReads << "read_ppu 0 512 @elsewhere";
        if (c.kind == JobKind::FlashRom)
            statusReads << "read_cpu e000 1 @elsewhere";
        if (c.kind == JobKind::FlashRom && c.chr != 0)
            statusReads << "read_ppu 0 1 @elsewhere";
        EXPECT_EQ(board.calls.filter(QRegExp("^read_")), statusReads);
    }
}

TEST_F(ScriptHost, MissingEntryShowsItsLinesAndFails)
{
    script("function cpu_dump(d, a, b) { print(\"cpu\") }");
    EXPECT_FALSE(run(JobKind::DumpRom, 32768, 8192, 0));
    EXPECT_EQ(recorded.logLines(),
              QStringList({"Start dump PRG...", "cpu", "Dump PRG finish.", "Start dump CHR...",
                           "The mapper script has no function ppu_dump, which this job needs.",
                           "Dump CHR finish."}));
}

TEST_F(ScriptHost, EntryThatIsNotAFunctionFails)
{
    script("cpu_dump <- 5");
    EXPECT_FALSE(run(JobKind::DumpRom, 32768, 0, 0));
    EXPECT_EQ(recorded.logLines(), QStringList({"Start dump PRG...", "Dump PRG finish."}));
}

TEST_F(ScriptHost, FailedEntryDoesNotStopTheNextOne)
{
    script("function cpu_dump(d, a, b) { cpu_read(d, 0x8000) }\n"
           "function ppu_dump(d, a, b) { print(\"ppu ran\") }");
    RecordingBoard board(recorded.job);
    EXPECT_FALSE(run(JobKind::DumpRom, 32768, 8192, 0));
    const QStringList lines = recorded.logLines();
    const int start = lines.indexOf("Start dump PRG...");
    const int finish = lines.indexOf("Dump PRG finish.");
    ASSERT_GE(start, 0);
    ASSERT_GT(finish, start + 1) << "the library's report belongs between the lines";
    EXPECT_TRUE(lines.mid(start + 1, finish - start - 1).join("\n").contains("argument number error"));
    EXPECT_EQ(lines.mid(finish + 1), QStringList({"Start dump CHR...", "ppu ran", "Dump CHR finish."}));
}

// A script that runs away ends with a script error of its own, in the
// user's language, and the next entry still runs: the machine's bounds
// stop it long before the computer's memory or the thread's stack runs out
// (each of these crashed the program before). Scripts within the bounds
// run as they always did.
TEST_F(ScriptHost, RunawayScriptsEndWithAScriptError)
{
    const QString memory = "The mapper script failed: it took more than 64 MiB of memory, far more than a mapper "
                           "script needs; it allocates without end.";
    const QString depth = "The mapper script failed: it nested more than 10000 calls, far more than a mapper "
                          "script needs; it recurses without end.";
    const struct {
        const char* name;
        std::string cpuDump;
        QString line;
    } cases[] = {
        {"endless recursion", "function f(n) { return f(n + 1) + 1 }\nfunction cpu_dump(d, a, b) { f(0) }", depth},
        {"an array that grows", "function cpu_dump(d, a, b) { local k = []; while (true) k.append(\"x\" + k.len()) }",
         memory},
        {"a string that doubles", "function cpu_dump(d, a, b) { local s = \"x\"; while (true) s += s }", memory},
        {"one huge array", "function cpu_dump(d, a, b) { local k = array(1 << 30) }", memory},
        {"a huge resize", "function cpu_dump(d, a, b) { local k = []; k.resize(0x7FFFFFFF) }", memory},
        // Released link by link, a long chain overflowed the C stack.
        {"a chain of tables", "function cpu_dump(d, a, b) { local c = null; while (true) c = {n = c} }", memory},
        {"a chain of arrays", "function cpu_dump(d, a, b) { local c = null; while (true) c = [c] }", memory},
        {"a script that catches the error",
         "function cpu_dump(d, a, b) { local k = []; while (true) { try { while (true) k.append([1]) } "
         "catch (e) {} } }",
         memory},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorded.signalsSeen.clear();
        script(c.cpuDump + "\nfunction ppu_dump(d, a, b) { print(\"ppu ran\") }");
        const SQUnsignedInteger before = sq_threadmemoryinuse();
        EXPECT_FALSE(run(JobKind::DumpRom, 32768, 8192, 0));
        const QStringList lines = recorded.logLines();
        ASSERT_GE(lines.size(), 3) << lines.join("|").toStdString();
        EXPECT_EQ(lines[0], "Start dump PRG...");
        EXPECT_EQ(lines[1], c.line);
        EXPECT_TRUE(lines.contains("Dump PRG finish."));
        EXPECT_EQ(lines.mid(lines.indexOf("Dump PRG finish.") + 1),
                  QStringList({"Start dump CHR...", "ppu ran", "Dump CHR finish."}));
        EXPECT_EQ(sq_threadmemoryinuse(), before) << "the closed machine gave back all it was counted for";
    }

    recorded.signalsSeen.clear();
    script("function f(n) { return n == 0 ? 0 : 1 + f(n - 1) }\n"
           "function ram_dump(d, a, b) { local k = array(100000, 0); print(f(5000) + k.len()) }");
    EXPECT_TRUE(run(JobKind::ReadRam, 0, 0, 8192));
    EXPECT_EQ(recorded.logLines(), QStringList({"Start read SRAM...", "105000", "SRAM read finish."}));
}

// The compiler follows the source's nesting on the C stack: a source nested
// without end is a compile error, not a crash.
TEST_F(ScriptHost, SourceNestedTooDeeplyDoesNotCompile)
{
    const auto nested = [](const std::string& before, const std::string& opening, const std::string& middle,
                           const std::string& closing, const std::string& after) {
        std::string text = before;
        for (int i = 0; i < 100000; ++i)
            text += opening;
        text += middle;
        for (int i = 0; i < 100000; ++i)
            text += closing;
        return text + after;
    };
    const std::string entry = "function cpu_dump(d, a, b) { local x = ";
    const std::string sources[] = {
        nested(entry, "(", "1", ")", " }"),
        nested(entry, "- ", "1", "", " }"),
        nested(entry, "[", "1", "]", " }"),
        nested(entry, "{a = ", "1", "}", " }"),
        nested("function cpu_dump(d, a, b) ", "{", "", "}", ""),
        nested("function cpu_dump(d, a, b) { ", "if (a) ", "a = 1", "", " }"),
    };
    for (const std::string& source : sources) {
        SCOPED_TRACE(source.substr(0, 40));
        recorded.signalsSeen.clear();
        script(source);
        EXPECT_FALSE(run(JobKind::DumpRom, 32768, 0, 0));
        const QStringList lines = recorded.logLines();
        ASSERT_EQ(lines.size(), 2) << lines.join("|").toStdString();
        // Nested arrays and tables run out of the function's 255 stack
        // slots first, which is a compile error as well.
        EXPECT_TRUE(lines[0].endsWith("statements or expressions nested too deeply") ||
                    lines[0].endsWith("internal compiler error: too many locals"))
            << lines[0].toStdString();
        EXPECT_EQ(lines[1], "dump core script error\n");
    }
}

TEST_F(ScriptHost, ScriptThatDoesNotLoadRunsNothing)
{
    struct LoadCase {
        const char* name;
        const char* text;  // nullptr: no file at all
        bool libraryReport;
    };
    const LoadCase cases[] = {
        {"syntax error",
         "function cpu_dump(d, a, b) { cpu_read(d, 0x8000, 0x200) }\nprint(\"top\"\nlocal = ;", true},
        {"error raised at top level",
         "function cpu_dump(d, a, b) { cpu_read(d, 0x8000, 0x200) }\nthrow \"boom\"", true},
        {"missing file", nullptr, false},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        recorded.signalsSeen.clear();
        if (c.text != nullptr) {
            script(c.text);
        } else {
            recorded.job.scriptPath = folder.filePath("absent.nut").toStdString();
        }
        RecordingBoard board(recorded.job);
        EXPECT_FALSE(run(JobKind::DumpRom, 32768, 8192, 0));
        const QStringList lines = recorded.logLines();
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.last(), "dump core script error\n");
        EXPECT_EQ(lines.size() > 1, c.libraryReport) << lines.join("|").toStdString();
        EXPECT_FALSE(lines.join("|").contains("Start")) << "no entry may run";
        EXPECT_FALSE(lines.contains("top"));
        EXPECT_TRUE(board.calls.isEmpty());
    }
}

TEST_F(ScriptHost, PrintKeepsItsFirst1023Characters)
{
    script("function ram_dump(d, a, b) { local s = \"\"; for (local i = 0; i < 2000; ++i) s += (i % 10); "
           "print(s) }");
    EXPECT_TRUE(run(JobKind::ReadRam, 0, 0, 8192));
    const QStringList lines = recorded.logLines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[1].size(), 1023);
    EXPECT_TRUE(lines[1].startsWith("0123456789"));
}

TEST_F(ScriptHost, EveryJobGetsAFreshMachine)
{
    script("if (\"leftover\" in getroottable()) print(\"leftover seen\")\n"
           "::leftover <- 1\n"
           "count <- 0\n"
           "function ram_dump(d, a, b) { ++count; print(\"count \" + count) }");
    EXPECT_TRUE(run(JobKind::ReadRam, 0, 0, 8192));
    EXPECT_TRUE(run(JobKind::ReadRam, 0, 0, 8192));
    EXPECT_EQ(recorded.logLines().filter("count").join("|"), "count 1|count 1");
    EXPECT_FALSE(recorded.logLines().contains("leftover seen"));
}

TEST_F(ScriptHost, UnknownKindRunsNoMachine)
{
    script(kAllEntries);
    EXPECT_FALSE(run(static_cast<JobKind>(7), 32768, 0, 0));
    EXPECT_EQ(recorded.logLines(), QStringList({"Unknow operate!"}));
}

// An erase entry that fails once it has written to the cartridge may have
// started an erase: its failure counts for nothing, and its wait runs.
TEST_F(ScriptHost, EraseEntriesAreNotConsulted)
{
    script("function cpu_erase(d, a, b) { cpu_write_flash(d, 0xD555, 0xAA) }\n"
           "function ppu_erase(d, a, b) { ppu_write(d, 0x1555, 0xAA); throw \"ppu_erase failed\" }\n"
           "function cpu_flash(d, a, b) {}\nfunction ppu_flash(d, a, b) {}");
    RecordingBoard board(recorded.job);
    EXPECT_TRUE(run(JobKind::FlashRom, 32768, 8192, 0));
    EXPECT_EQ(board.calls.filter(QRegExp("^read_.* 1 ")),
              QStringList({"read_cpu e000 1 @elsewhere", "read_ppu 0 1 @elsewhere"}));
    EXPECT_TRUE(recorded.logLines().contains("Erase CHR finish."));
}

// The cancel request meets a flash at each of its steps. While an erase
// entry sends its commands the request waits for the erase wait, which reads
// the chip first: an erase that has completed is not failed by it (the
// request is withdrawn with a line), one still running ends the job there.
// Anywhere else the job stops at the next device operation: after the
// cancel during the first program_prg, the second one never goes out.
struct CancelCase {
    const char* name;
    const char* cancelOn;  // the recorded operation after which Cancel comes
    uint8_t status;        // what the erase wait's status read gives
    bool result;
    QStringList lines;
    int programs;  // program_prg operations sent
};

TEST_F(ScriptHost, CancelDuringAFlashStep)
{
    const CancelCase cases[] = {
        {"during cpu_erase, erase complete",
         "write_cpu_flash",
         0xFF,
         true,
         {"Start erase PRG...",
          "The erase had already ended when Cancel came; the job goes on. Cancel again to stop it.",
          "Erase PRG finish.", "Start erase CHR...", "Erase CHR finish.", "Start flash PRG...",
          "Flash PRG finish.", "Start flash CHR...", "Flash CHR finish."},
         2},
        {"during cpu_erase, chip still erasing", "write_cpu_flash", 0x00, false, {"Start erase PRG..."}, 0},
        {"during cpu_flash",
         "program_prg",
         0xFF,
         false,
         {"Start erase PRG...", "Erase PRG finish.", "Start erase CHR...", "Erase CHR finish.",
          "Start flash PRG..."},
         1},
    };
    script("function cpu_erase(d, a, b) { cpu_write_flash(d, 0xD555, 0xAA) }\n"
           "function ppu_erase(d, a, b) { ppu_write(d, 0x1555, 0xAA) }\n"
           "function cpu_flash(d, a, b) { prg_flash(d, 0x8000, 0x4000); prg_flash(d, 0xC000, 0x4000) }\n"
           "function ppu_flash(d, a, b) { chr_flash(d, 0, 0x2000) }");
    for (const CancelCase& c : cases) {
        SCOPED_TRACE(c.name);
        recorded.signalsSeen.clear();
        recorded.job.cancelRequested = false;
        recorded.job.interrupted = false;
        RecordingBoard board(recorded.job);
        board.statusByte = c.status;
        board.onCall = [&](const QString& call) {
            if (call.startsWith(c.cancelOn))
                recorded.cancel = true;
        };
        EXPECT_EQ(run(JobKind::FlashRom, 32768, 8192, 0), c.result);
        EXPECT_EQ(recorded.logLines(), c.lines);
        EXPECT_EQ(board.calls.filter("program_prg").size(), c.programs)
            << board.calls.join("|").toStdString();
        EXPECT_EQ(recorded.job.interrupted, !c.result);
    }
}

// A script that never calls a native is stopped all the same, at its next
// instruction, with no error report of its own; nothing after it runs.
TEST_F(ScriptHost, CancelStopsARunawayScript)
{
    script("function cpu_dump(d, a, b) { while (true) {} }\n"
           "function ppu_dump(d, a, b) { print(\"ppu_dump ran\") }");
    recorded.onLine = [this](const QString& line) {
        if (line == "Start dump PRG...")
            recorded.cancel = true;
    };
    EXPECT_FALSE(run(JobKind::DumpRom, 32768, 8192, 0));
    EXPECT_TRUE(recorded.job.interrupted);
    EXPECT_EQ(recorded.logLines(), QStringList({"Start dump PRG..."}));

    // Its top level too, before any entry point.
    recorded.signalsSeen.clear();
    recorded.job.interrupted = false;
    script("while (true) {}");
    recorded.cancel = true;
    EXPECT_FALSE(run(JobKind::DumpRom, 32768, 8192, 0));
    EXPECT_EQ(recorded.logLines(), QStringList());
}

// The erase wait ends when the device stops answering, when the job has
// already failed (the erase command was refused: the chip never started),
// and after its time limit for a chip that stays busy.
TEST_F(ScriptHost, EraseWaitEndsWhenWaitingCannotHelp)
{
    script("function cpu_erase(d, a, b) { try { cpu_write_flash(d, 0xD555, 0xAA) } catch (e) {} }\n"
           "function cpu_flash(d, a, b) {}");
    struct {
        const char* name;
        Answer reads, writes;
        uint8_t status;
        bool fault;
        QString lastLine;
        int statusReads;
    } const cases[] = {
        // The look for an erase still running, before anything is sent,
        // meets the failing read first.
        {"status read fails", Answer::Nothing, Answer::Full, 0x00, true, "", 0},
        {"erase command refused", Answer::Full, Answer::Nothing, 0x00, true, "Start erase PRG...", 0},
        {"chip busy past the limit", Answer::Full, Answer::Full, 0x00, false,
         "The erase has not ended after 0 seconds: the chip does not answer as a flash chip that has "
         "finished "
         "erasing. The job stops.",
         1},
    };
    recorded.job.eraseWaitLimitMs = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorded.signalsSeen.clear();
        recorded.job.deviceFault = false;
        RecordingBoard board(recorded.job);
        board.reads = c.reads;
        board.writes = c.writes;
        board.statusByte = c.status;
        EXPECT_FALSE(run(JobKind::FlashRom, 32768, 0, 0));
        EXPECT_EQ(recorded.job.deviceFault, c.fault);
        const QStringList lines = recorded.logLines();
        EXPECT_EQ(lines.value(lines.size() - 1), c.lastLine);
        EXPECT_EQ(board.calls.filter("read_cpu e000 1 ").size(), c.statusReads);
        EXPECT_FALSE(recorded.job.interrupted);
    }
}

}  // namespace
