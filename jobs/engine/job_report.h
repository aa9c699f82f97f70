// What a running job tells the user, without saying how it is shown: lines
// for the console, the lines that say why the job fails, and progress. The
// job thread shows them through its signals; the engine's tests record them.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// lupdate finds the job's texts by this macro, as it finds them in the Qt
// layers; here it only hands the source text on.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// One line. With a context, `text` is the English source text, translated
// in that context where it is shown, and `args` (UTF-8) fill its %1, %2, ...
// in order. Without one, `text` is shown as it is: a script's own output, a
// path, a reason from the system.
struct JobText {
    const char* context = nullptr;
    std::string text;
    std::vector<std::string> args;
};

inline JobText verbatim(std::string text)
{
    return JobText{nullptr, std::move(text), {}};
}

inline JobText translatable(const char* context, const char* text, std::vector<std::string> args = {})
{
    return JobText{context, text, std::move(args)};
}

class JobReport {
public:
    virtual ~JobReport() = default;
    virtual void line(const JobText& text) = 0;
    // A line that says why the job fails: shown like any other, but a front
    // end may put it where errors go.
    virtual void failure(const JobText& text) = 0;
    // Amount done and the total it is measured against; a total of 0 means
    // busy with nothing to count.
    virtual void progress(int32_t done, int32_t total) = 0;
};
