// The script engine as the mapper scripts get it, built for 64-bit Windows:
// there `long` has 32 bits and pointers 64, the one host where the build's
// edits to the engine (cmake/squirrel-patches/) meet both at once. The job
// engine's own tests (tests/jobs/job_engine_test.cpp) run in the same
// program: the script host and the natives on Windows.
#include <squirrel.h>

#include <gtest/gtest.h>

#include <string>

namespace {

class Engine {
public:
    Engine() : vm_(sq_open(1024)) {}
    ~Engine() { sq_close(vm_); }
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Runs the source; false with the engine's message when it fails.
    bool run(const std::string& source, std::string& error)
    {
        const SQInteger top = sq_gettop(vm_);
        bool ok = SQ_SUCCEEDED(
            sq_compilebuffer(vm_, source.c_str(), static_cast<SQInteger>(source.size()), "test", SQFalse));
        if (ok) {
            sq_pushroottable(vm_);
            ok = SQ_SUCCEEDED(sq_call(vm_, 1, SQFalse, SQFalse));
        }
        if (!ok) {
            sq_getlasterror(vm_);
            const SQChar* text = nullptr;
            error = SQ_SUCCEEDED(sq_getstring(vm_, -1, &text)) ? text : "(no message)";
        }
        sq_settop(vm_, top);
        return ok;
    }

    std::string global(const char* name)
    {
        const SQInteger top = sq_gettop(vm_);
        sq_pushroottable(vm_);
        sq_pushstring(vm_, name, -1);
        const SQChar* text = nullptr;
        std::string value =
            SQ_SUCCEEDED(sq_get(vm_, -2)) && SQ_SUCCEEDED(sq_getstring(vm_, -1, &text)) ? text : "(missing)";
        sq_settop(vm_, top);
        return value;
    }

private:
    HSQUIRRELVM vm_;
};

}  // namespace

TEST(Win32ScriptEngine, IntegersAre32BitsWide)
{
    EXPECT_EQ(sizeof(SQInteger), 4u);
    const struct {
        const char* expression;
        const char* value;
    } cases[] = {
        {"0x7FFFFFFF + 1", "-2147483648"}, {"1 << 31", "-2147483648"}, {"1 << 32", "1"},
        {"-1 >>> 33", "2147483647"},       {"0xFFFFFFFF", "-1"},       {"0x10000 * 0x10000", "0"},
        {"-2147483648 % -1", "0"},
    };
    Engine engine;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression);
        std::string error;
        ASSERT_TRUE(engine.run(std::string("::value <- (") + c.expression + ").tostring()", error)) << error;
        EXPECT_EQ(engine.global("value"), c.value);
    }
}

TEST(Win32ScriptEngine, OverflowingDivisionIsAnError)
{
    Engine engine;
    std::string error;
    EXPECT_FALSE(engine.run("::value <- (-2147483647 - 1) / -1", error));
    EXPECT_NE(error.find("integer overflow"), std::string::npos) << error;
}

// Tables keyed by objects hash whole 64-bit pointers; classes, instances
// and generators still work.
TEST(Win32ScriptEngine, ObjectsAsKeysClassesAndGenerators)
{
    Engine engine;
    std::string error;
    ASSERT_TRUE(engine.run(R"(
        class Bank { constructor(n) { number = n; } number = 0; }
        local seen = {};
        local banks = [];
        for (local i = 0; i < 200; ++i) { local b = Bank(i); banks.push(b); seen[b] <- i; }
        local total = 0;
        foreach (b in banks) total += seen[b] - b.number;
        function counter(n) { for (local i = 0; i < n; ++i) yield i; }
        local sum = 0;
        foreach (v in counter(10)) sum += v;
        ::value <- total + ":" + seen.len() + ":" + sum;
    )",
                           error))
        << error;
    EXPECT_EQ(engine.global("value"), "0:200:45");
}
