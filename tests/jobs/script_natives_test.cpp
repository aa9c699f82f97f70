// The natives against a recording board: what a script call sends to the
// device, where in the image buffer the bytes go, how the positions and the
// progress move, and how misuse is refused.
#include "recording_board.h"

#include <gtest/gtest.h>

namespace {

using namespace jobs_test;

struct NativeCase {
    const char* name;
    JobKind kind;
    int32_t prgSize, chrSize, ramSize;
    const char* body;      // runs inside function probe(d)
    const char* outcome;   // "ok", the raised text, or "<null>" for an error without a text
    QStringList calls;     // what reached the board, in order
    QStringList progress;  // set_progress arguments, in order
    int32_t prgDone, chrDone;
    bool deviceFault;
    Answer reads = Answer::Full;
    Answer writes = Answer::Full;
};

std::ostream& operator<<(std::ostream& out, const NativeCase& c)
{
    return out << c.name;
}

const char kNumber[] = "argument number error";
const char kType[] = "argument type error";
const char kNotD[] = "1st argument must be d (userpointer)";
const char kOutside[] = "transfer outside the image buffer";

constexpr JobKind Dump = JobKind::DumpRom;
constexpr JobKind Flash = JobKind::FlashRom;
constexpr JobKind ReadRam = JobKind::ReadRam;
constexpr JobKind WriteRam = JobKind::WriteRam;

const NativeCase kCases[] = {
    // Looking at ROM bytes (for boards with bus conflicts): the aligned span
    // around them is read outside the image, which stays as it was.
    {"cpu_peek returns the bytes it was asked for",
     Dump,
     32768,
     8192,
     0,
     "local b = cpu_peek(d, 0x18203, 3);"
     "if (b.len() != 3 || b[0] != ((0x8203 * 7 + 1) & 0xFF) || b[2] != ((0x8205 * 7 + 1) & 0xFF)) throw "
     "\"bytes\"",
     "ok",
     {"read_cpu 8200 512 @elsewhere"},
     {},
     0,
     0,
     false},
    {"cpu_peek across a 512-byte boundary reads both pieces at once",
     Dump,
     32768,
     8192,
     0,
     "if (cpu_peek(d, 0x81FF, 0x201).len() != 0x201) throw \"length\"",
     "ok",
     {"read_cpu 8000 1024 @elsewhere"},
     {},
     0,
     0,
     false},
    {"cpu_peek refuses an empty, too long or wrapping range",
     Dump,
     32768,
     8192,
     0,
     "try { cpu_peek(d, 0x8000, 0) } catch (e) { try { cpu_peek(d, 0x8000, 0x8001) } catch (e) {"
     " cpu_peek(d, 0xFFFF, 2) } }",
     "cpu_peek reads 1 to 32768 bytes within $0000-$FFFF",
     {},
     {},
     0,
     0,
     false},
    {"cpu_peek answered short raises and marks the job",
     Dump,
     32768,
     8192,
     0,
     "cpu_peek(d, 0x8000, 0x10)",
     "cpu_peek: the device did not answer",
     {"read_cpu 8000 512 @elsewhere"},
     {},
     0,
     0,
     true,
     Answer::Half},
    // Block reads: positions, areas, reductions.
    {"cpu_read appends to the PRG area",
     Dump,
     32768,
     8192,
     0,
     "cpu_read(d, 0x8000, 0x4000); cpu_read(d, 0x8000, 0x4000)",
     "ok",
     {"read_cpu 8000 16384 @16", "read_cpu 8000 16384 @16400"},
     {"16384/32768", "32768/32768"},
     32768,
     0,
     false},
    {"cpu_read address and length keep their low 16 bits",
     Dump,
     32768,
     8192,
     0,
     "cpu_read(d, 0x18000, 0x10200)",
     "ok",
     {"read_cpu 8000 512 @16"},
     {"512/32768"},
     512,
     0,
     false},
    {"ppu_read appends to the CHR area, address cut to 14 bits",
     Dump,
     32768,
     16384,
     0,
     "ppu_read(d, 0x2000, 0x2000); ppu_read(d, 0x6000, 0x2000)",
     "ok",
     {"read_ppu 2000 8192 @32784", "read_ppu 2000 8192 @40976"},
     {"8192/16384", "16384/16384"},
     0,
     16384,
     false},
    {"a short read advances by what came and marks the fault",
     Dump,
     32768,
     8192,
     0,
     "cpu_read(d, 0x8000, 0x4000); cpu_read(d, 0xC000, 0x4000)",
     "ok",
     {"read_cpu 8000 16384 @16", "read_cpu c000 16384 @8208"},
     {"8192/32768", "16384/32768"},
     16384,
     0,
     true,
     Answer::Half},
    {"an unanswered read raises nothing and stays put",
     Dump,
     32768,
     8192,
     0,
     "cpu_read(d, 0x8000, 0x4000)",
     "ok",
     {"read_cpu 8000 16384 @16"},
     {"0/32768"},
     0,
     0,
     true,
     Answer::Nothing},
    {"a read past the buffer end raises and sends nothing",
     Dump,
     32768,
     0,
     0,
     "cpu_read(d, 0x8000, 0x8000); cpu_read(d, 0x8000, 0x200)",
     kOutside,
     {"read_cpu 8000 32768 @16"},
     {"32768/32768"},
     32768,
     0,
     false},
    {"CHR reads past the CHR area raise",
     Dump,
     32768,
     8192,
     0,
     "ppu_read(d, 0, 0x2000); ppu_read(d, 0, 0x200)",
     kOutside,
     {"read_ppu 0 8192 @32784"},
     {"8192/8192"},
     0,
     8192,
     false},

    // Argument checks of the block natives, in their order.
    {"float length", Dump, 32768, 8192, 0, "cpu_read(d, 0x8000, 16384.0)", kType, {}, {}, 0, 0, false},
    {"boolean address", Dump, 32768, 8192, 0, "cpu_read(d, true, 0x4000)", kType, {}, {}, 0, 0, false},
    {"integer instead of d", Dump, 32768, 8192, 0, "cpu_read(0, 0x8000, 0x4000)", kNotD, {}, {}, 0, 0, false},
    {"null instead of d", Dump, 32768, 8192, 0, "ppu_read(null, 0, 0x2000)", kNotD, {}, {}, 0, 0, false},
    {"d and an address only", Dump, 32768, 8192, 0, "cpu_read(d, 0x8000)", kNumber, {}, {}, 0, 0, false},
    {"types are checked before d",
     Dump,
     32768,
     8192,
     0,
     "cpu_read(0, 0x8000, \"x\")",
     kType,
     {},
     {},
     0,
     0,
     false},

    // Pair lists.
    {"first argument of a pair list is not examined",
     Dump,
     32768,
     8192,
     0,
     "cpu_write(null, 0x8000, 1)",
     "ok",
     {"write_cpu 8000=1"},
     {},
     0,
     0,
     false},
    {"a lone last argument is ignored",
     Dump,
     32768,
     8192,
     0,
     "cpu_write(d, 0x8000, 1, 0x8001)",
     "ok",
     {"write_cpu 8000=1"},
     {},
     0,
     0,
     false},
    {"at most ten pairs go out, in one batch",
     Dump,
     32768,
     8192,
     0,
     "cpu_write(d, 1,1, 2,2, 3,3, 4,4, 5,5, 6,6, 7,7, 8,8, 9,9, 10,10, 11,11, 12,\"not looked at\")",
     "ok",
     {"write_cpu 1=1 2=2 3=3 4=4 5=5 6=6 7=7 8=8 9=9 a=a"},
     {},
     0,
     0,
     false},
    {"a string value raises and sends nothing",
     Dump,
     32768,
     8192,
     0,
     "cpu_write(d, 0x8000, 1, 0x8001, \"2\")",
     kType,
     {},
     {},
     0,
     0,
     false},
    {"too few arguments for a pair list",
     Dump,
     32768,
     8192,
     0,
     "cpu_write(d, 0x8000)",
     kNumber,
     {},
     {},
     0,
     0,
     false},
    {"a refused pair list raises the device's refusal",
     Dump,
     32768,
     8192,
     0,
     "cpu_write(d, 0x8000, 1)",
     "cpu_write: the device did not take the write",
     {"write_cpu 8000=1"},
     {},
     0,
     0,
     true,
     Answer::Full,
     Answer::Nothing},
    {"ppu_write and cpu_write_flash reach their own slots",
     Flash,
     32768,
     8192,
     0,
     "ppu_write(d, 0x1555, 0xAA); cpu_write_flash(d, 0xD555, 0xAA, 0xAAAA, 0x55)",
     "ok",
     {"write_ppu 1555=aa", "write_cpu_flash d555=aa aaaa=55"},
     {},
     0,
     0,
     false},

    // flash_configure.
    {"flash_configure with three values",
     Flash,
     32768,
     8192,
     0,
     "flash_configure(d, 1, 2, 3)",
     kNumber,
     {},
     {},
     0,
     0,
     false},
    {"flash_configure with four values",
     Flash,
     32768,
     8192,
     0,
     "flash_configure(d, 0xD555, 0xAAAA, 0x1555, 0x0AAA)",
     "ok",
     {"configure_flash d555 aaaa 1555 aaa"},
     {},
     0,
     0,
     false},
    {"flash_configure refused",
     Flash,
     32768,
     8192,
     0,
     "flash_configure(null, 1, 2, 3, 4)",
     "flash_configure: the device did not take the command",
     {"configure_flash 1 2 3 4"},
     {},
     0,
     0,
     true,
     Answer::Full,
     Answer::Nothing},

    // Block writes of a flash.
    {"prg_flash and chr_flash consume their areas",
     Flash,
     32768,
     8192,
     0,
     "prg_flash(d, 0x18000, 0x4000); chr_flash(d, 0x4000, 0x2000); prg_flash(d, 0xC000, 0x4000)",
     "ok",
     {"program_prg 8000 16384 @16", "program_chr 4000 8192 @32784", "program_prg c000 16384 @16400"},
     {"16384/32768", "8192/8192", "32768/32768"},
     32768,
     8192,
     false},
    {"a refused block write raises nothing but marks the fault",
     Flash,
     32768,
     8192,
     0,
     "prg_flash(d, 0x8000, 0x4000)",
     "ok",
     {"program_prg 8000 16384 @16"},
     {"16384/32768"},
     16384,
     0,
     true,
     Answer::Full,
     Answer::Nothing},
    {"a flash job has no read native",
     Flash,
     32768,
     8192,
     0,
     "cpu_read(d, 0x8000, 0x200)",
     "cpu_read",
     {},
     {},
     0,
     0,
     false},

    // RAM jobs.
    {"RAM read measures against the RAM, not prgSize",
     ReadRam,
     131072,
     0,
     8192,
     "ram_read_write(d, 0x16000, 0x2000)",
     "ok",
     {"read_cpu 6000 8192 @16"},
     {"8192/8192"},
     8192,
     0,
     false},
    {"RAM read has no ppu_read",
     ReadRam,
     131072,
     0,
     8192,
     "ppu_read(d, 0, 0x2000)",
     "ppu_read",
     {},
     {},
     0,
     0,
     false},
    {"RAM write sends the save from its first byte",
     WriteRam,
     131072,
     0,
     8192,
     "ram_read_write(d, 0x6000, 0x2000)",
     "ok",
     {"write_cpu_block 6000 8192 @0"},
     {"8192/8192"},
     8192,
     0,
     false},
    {"RAM write address is not reduced",
     WriteRam,
     0,
     0,
     8192,
     "ram_read_write(d, 0x16000, 0x100)",
     "ok",
     {"write_cpu_block 16000 256 @0"},
     {"256/8192"},
     256,
     0,
     false},
    {"RAM write of a negative length raises",
     WriteRam,
     0,
     0,
     8192,
     "ram_read_write(d, 0x6000, -16)",
     kOutside,
     {},
     {},
     0,
     0,
     false},
    {"RAM write past the buffer raises",
     WriteRam,
     0,
     0,
     8192,
     "ram_read_write(d, 0x6000, 0x2000); ram_read_write(d, 0x6000, 0x11)",
     kOutside,
     {"write_cpu_block 6000 8192 @0"},
     {"8192/8192"},
     8192,
     0,
     false},
};

class NativeTable : public ::testing::TestWithParam<NativeCase> {};

TEST_P(NativeTable, SendsAndRecords)
{
    const NativeCase& c = GetParam();
    RecordedJob recorded;
    recorded.prepare(c.kind, c.prgSize, c.chrSize, c.ramSize);
    RecordingBoard board(recorded.job);
    board.reads = c.reads;
    board.writes = c.writes;
    ScriptVm vm(recorded.job, c.kind);

    ASSERT_TRUE(vm.run(
        std::string("function probe(d) {\n try { ") + c.body +
        "; ::outcome <- \"ok\" }\n catch (e) { ::outcome <- e == null ? \"<null>\" : e.tostring() }\n}"));
    ASSERT_GE(call_entry(vm.v, "probe", recorded.job, 0, nullptr), 0);

    const std::string outcome = vm.global("outcome");
    if (std::string(c.outcome) == "cpu_read" || std::string(c.outcome) == "ppu_read")
        EXPECT_NE(outcome.find(std::string("'") + c.outcome + "'"), std::string::npos) << outcome;
    else
        EXPECT_EQ(outcome, c.outcome);
    EXPECT_EQ(board.calls, c.calls);
    EXPECT_EQ(recorded.progress(), c.progress);
    EXPECT_EQ(recorded.job.prgDone, c.prgDone);
    EXPECT_EQ(recorded.job.chrDone, c.chrDone);
    EXPECT_EQ(recorded.job.deviceFault, c.deviceFault);
}

INSTANTIATE_TEST_SUITE_P(Natives, NativeTable, ::testing::ValuesIn(kCases));

// The kinds register exactly their natives, in this order.
TEST(Natives, RegisteredPerKind)
{
    const auto names = [](JobKind kind) {
        QStringList list;
        for (const ScriptNative& n : natives_for(kind))
            list << n.name;
        return list;
    };
    EXPECT_EQ(names(JobKind::DumpRom),
              QStringList({"cpu_write", "cpu_read", "ppu_read", "cpu_peek", "ppu_peek"}));
    EXPECT_EQ(names(JobKind::FlashRom),
              QStringList({"cpu_write", "ppu_write", "flash_configure", "cpu_write_flash", "prg_flash",
                           "chr_flash", "cpu_peek", "ppu_peek", "prg_chip", "chr_chip",
                           "prove_bank_latch_mode", "slow_flash", "prg_bytes"}));
    EXPECT_EQ(names(JobKind::ReadRam), QStringList({"cpu_write", "ram_read_write"}));
    EXPECT_EQ(names(JobKind::WriteRam), QStringList({"cpu_write", "ram_read_write"}));
    EXPECT_TRUE(names(static_cast<JobKind>(7)).isEmpty());
}

// The table's kinds column against the lists of the natives each kind has
// always registered, first in its order (those of the first scripts), with
// the later natives after them.
TEST(Natives, KindsColumnGivesEachKindItsList)
{
    const std::vector<std::string> first[4] = {
        {"cpu_write", "cpu_read", "ppu_read"},
        {"cpu_write", "ppu_write", "flash_configure", "cpu_write_flash", "prg_flash", "chr_flash"},
        {"cpu_write", "ram_read_write"},
        {"cpu_write", "ram_read_write"},
    };
    size_t rows = 0;
    const NativeRow* table = native_table(rows);
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(kind);
        std::vector<std::string> fromTable;
        for (size_t row = 0; row < rows; ++row)
            if (table[row].kinds & kind_bit(static_cast<JobKind>(kind)))
                fromTable.push_back(table[row].name);
        std::vector<std::string> registered;
        for (const ScriptNative& native : natives_for(static_cast<JobKind>(kind)))
            registered.push_back(native.name);
        EXPECT_EQ(registered, fromTable);
        ASSERT_GE(registered.size(), first[kind].size());
        EXPECT_EQ(std::vector<std::string>(registered.begin(), registered.begin() + first[kind].size()),
                  first[kind]);
    }
}

// Each row's argument check, as a script meets it, before the native does
// anything: one argument too few, then a float where the row wants an
// integer. Nothing reaches the device either time.
TEST(Natives, EveryRowChecksItsArgumentsFirst)
{
    size_t rows = 0;
    const NativeRow* table = native_table(rows);
    for (size_t row = 0; row < rows; ++row) {
        const NativeRow& native = table[row];
        for (int k = 0; k < 4; ++k) {
            const JobKind kind = static_cast<JobKind>(k);
            if (!(native.kinds & kind_bit(kind)))
                continue;
            SCOPED_TRACE(std::string(native.name) + " in kind " + std::to_string(k));
            RecordedJob recorded;
            recorded.prepare(kind, 32768, 8192, 8192);
            RecordingBoard board(recorded.job);
            ScriptVm vm(recorded.job, kind);
            const auto outcome = [&](int arguments, int floatAt) {
                std::string call = std::string(native.name) + "(d";
                for (int argument = 2; argument <= arguments; ++argument)
                    call += argument == floatAt ? ", 1.5" : ", 0";
                EXPECT_TRUE(vm.run("function probe(d) { try { " + call +
                                   "); ::outcome <- \"ok\" } catch (e) { ::outcome <- e.tostring() } }"));
                EXPECT_GE(call_entry(vm.v, "probe", recorded.job, 0, nullptr), 0);
                return vm.global("outcome");
            };
            const NativeArguments& check = native.arguments;
            if (check.least > 1) {
                EXPECT_EQ(outcome(check.least - 1, 0), kNumber);
            }
            const int typed = check.pairs ? 3 : check.integers + 1;
            if (check.pairs || check.integers > 0) {
                EXPECT_EQ(outcome(std::max(check.least, typed), typed), kType);
            }
            EXPECT_TRUE(board.calls.isEmpty()) << board.calls.join("|").toStdString();
        }
    }
}

// A script may run its transfers in a coroutine of its own; d is still the
// job there, and what the coroutine prints reaches the console.
TEST(Natives, CoroutinesReachTheJob)
{
    RecordedJob recorded;
    recorded.prepare(JobKind::DumpRom, 32768, 8192, 0);
    RecordingBoard board(recorded.job);
    ScriptVm vm(recorded.job, JobKind::DumpRom);

    ASSERT_TRUE(vm.run(
        "function probe(d) {\n"
        "  local worker = newthread(function(d) { print(\"in coroutine\"); cpu_read(d, 0x8000, 0x200) })\n"
        "  worker.call(d)\n"
        "}"));
    EXPECT_GE(call_entry(vm.v, "probe", recorded.job, 0, nullptr), 0)
        << recorded.logLines().join("|").toStdString();
    EXPECT_EQ(board.calls, QStringList({"read_cpu 8000 512 @16"}));
    EXPECT_TRUE(recorded.logLines().contains("in coroutine")) << recorded.logLines().join("|").toStdString();
}

}  // namespace
