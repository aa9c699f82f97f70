// Scripts compute with 32-bit integers on every host, and the rest of the
// language still works in a build made that way.
#include "recording_board.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace jobs_test;

TEST(ScriptIntegers, ArithmeticWrapsAt32Bits)
{
    const struct {
        const char* expression;
        const char* value;
    } cases[] = {
        {"0x7FFFFFFF + 1", "-2147483648"},
        {"2147483647 + 2147483647", "-2"},
        {"1 << 31", "-2147483648"},
        {"1 << 32", "1"},  // the shift count is taken modulo 32 by the machine
        {"1 << -1", "-2147483648"},
        {"-8 >> 33", "-4"},
        {"-1 >>> 33", "2147483647"},
        {"-1 >>> 1", "2147483647"},
        {"-1 >> 1", "-1"},
        {"0xFFFFFFFF == -1", "true"},
        {"0xFFFFFFFF", "-1"},
        {"0x10000 * 0x10000", "0"},
        {"0x12345678 * 16", "591751040"},
        {"(0x8000 | 0x18000) & 0xFFFF", "32768"},
        {"~0", "-1"},
        {"-2147483648 % -1", "0"},
    };
    RecordedJob recorded;
    recorded.prepare(JobKind::DumpRom, 32768, 8192, 0);
    ScriptVm vm(recorded.job, JobKind::DumpRom);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression);
        std::string error;
        ASSERT_TRUE(vm.run(std::string("::value <- (") + c.expression + ").tostring()", &error)) << error;
        EXPECT_EQ(vm.global("value"), c.value);
    }
}

// The one quotient that does not fit in 32 bits is a script error, not the
// end of the program (the processor traps on it).
TEST(ScriptIntegers, OverflowingDivisionRaisesAnError)
{
    RecordedJob recorded;
    recorded.prepare(JobKind::DumpRom, 32768, 8192, 0);
    ScriptVm vm(recorded.job, JobKind::DumpRom);
    for (const char* statement : {"::value <- (-2147483647 - 1) / -1", "local x = 0x80000000; x /= -1"}) {
        SCOPED_TRACE(statement);
        std::string error;
        EXPECT_FALSE(vm.run(statement, &error));
        EXPECT_NE(error.find("integer overflow"), std::string::npos) << error;
    }
}

TEST(ScriptIntegers, NativesReceiveThe32BitValues)
{
    RecordedJob recorded;
    recorded.prepare(JobKind::DumpRom, 32768, 8192, 0);
    RecordingBoard board(recorded.job);
    ScriptVm vm(recorded.job, JobKind::DumpRom);
    ASSERT_TRUE(vm.run("function probe(d) {\n"
                       "  cpu_write(d, 0x7FFFFFFF + 1, 0xFFFFFFFF, 1 << 31, -1 >>> 1)\n"
                       "  cpu_read(d, 0xFFFF8000, 0x200)\n"
                       "}"));
    ASSERT_GE(call_entry(vm.v, "probe", recorded.job, 0, nullptr), 0);
    EXPECT_EQ(board.calls,
              QStringList({"write_cpu 80000000=ffffffff 80000000=7fffffff", "read_cpu 8000 512 @16"}));
}

// Identity, hashing and the object kinds whose values are pointers.
TEST(ScriptIntegers, ObjectsClassesAndGeneratorsStillWork)
{
    RecordedJob recorded;
    recorded.prepare(JobKind::DumpRom, 32768, 8192, 0);
    ScriptVm vm(recorded.job, JobKind::DumpRom);
    std::string error;
    ASSERT_TRUE(vm.run(R"(
        local failures = []
        function check(ok, what) { if (!ok) failures.append(what) }

        class Bank { number = 0; constructor(n) { number = n } function size() { return 0x2000 } }
        class BigBank extends Bank { function size() { return base.size() * 2 } }

        local keys = []
        local byKey = {}
        for (local i = 0; i < 1000; ++i) {
            local key = (i % 4 == 0) ? {} : (i % 4 == 1) ? [] : (i % 4 == 2) ? Bank(i) : function() {}
            keys.append(key)
            byKey[key] <- i
        }
        check(byKey.len() == 1000, "1000 distinct object keys")
        local all = true
        foreach (i, key in keys) all = all && byKey[key] == i
        check(all, "every object key finds its value")
        check(!(keys[0] == keys[4]), "distinct tables differ")

        local classes = {}
        classes[Bank] <- "bank"
        classes[BigBank] <- "big"
        check(classes[Bank] == "bank" && classes[BigBank] == "big", "classes as keys")
        check(BigBank(3).size() == 0x4000 && BigBank(3).number == 3, "inheritance")
        check(BigBank(1) instanceof Bank, "instanceof")

        function banks(count) { for (local i = 0; i < count; ++i) yield i * 0x2000 }
        local gen = banks(3)
        local seen = []
        foreach (address in gen) seen.append(address)
        check(seen.len() == 3 && seen[2] == 0x4000, "generator values")
        local byGenerator = {}
        local g1 = banks(1), g2 = banks(1)
        byGenerator[g1] <- 1
        byGenerator[g2] <- 2
        check(byGenerator[g1] == 1 && byGenerator[g2] == 2, "generators as keys")

        local weak = keys[0].weakref()
        check(weak.ref() == keys[0], "weak references")
        ::failures <- failures.len() == 0 ? "none" : failures.reduce(@(a, b) a + ", " + b)
    )",
                       &error))
        << error;
    EXPECT_EQ(vm.global("failures"), "none");
}

}  // namespace
