#include "terminal_report.h"

#include "system_console.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

bool quiet = false;

constexpr int kBarWidth = 40;
const char kBarFill[] = "########################################";

}  // namespace

void setQuietOutput(bool value)
{
    quiet = value;
}

bool quietOutput()
{
    return quiet;
}

TerminalReport::TerminalReport(Progress style) : style_(style), terminal_(standardErrorIsTerminal())
{
}

void TerminalReport::line(const QString& text)
{
    if (!quiet)
        print(stdout, text);
}

void TerminalReport::errorLine(const QString& text)
{
    print(stderr, text);
}

void TerminalReport::print(FILE* stream, const QString& text)
{
    std::lock_guard<std::mutex> lock(mutex_);
    clearBar();
    // A line begins the next stage of the work ("Start erase CHR...").
    stageTotal_ = -1;
    QString plain = text;
    plain.remove(QLatin1Char('\r'));
    std::fprintf(stream, "%s\n", plain.toLocal8Bit().constData());
    std::fflush(stream);
}

void TerminalReport::progress(int done, int total)
{
    if (quiet || total < 0 || (!terminal_ && style_ == Progress::KibBarOnTerminal))
        return;
    std::lock_guard<std::mutex> lock(mutex_);
    const auto now = std::chrono::steady_clock::now();
    if (total != stageTotal_ || done < stageDone_)
        stageStart_ = now;
    stageTotal_ = total;
    stageDone_ = done;
    if (total == 0) {
        showBusy(now);
        return;
    }
    if (!terminal_) {
        // A log of the run shows how far it came.
        std::fprintf(stderr, "progress %d/%d\n", done, total);
        return;
    }
    const double share = std::min(1.0, std::max(0.0, double(done) / total));
    const int filled = static_cast<int>(share * kBarWidth);
    if (style_ == Progress::KibBarOnTerminal) {
        std::fprintf(stderr, "\r[%.*s%*s] %3d%% %d/%d KiB", filled, kBarFill, kBarWidth - filled, "",
                     static_cast<int>(share * 100), done / 1024, total / 1024);
        // A large multicart takes minutes: say how fast it goes and how long
        // the area has left.
        clock_.report(done, total);
        if (clock_.known())
            std::fprintf(stderr, ", %.1f MiB/s, %lld s left  ", clock_.bytesPerSecond() / (1 << 20),
                         static_cast<long long>(clock_.secondsLeft()));
    } else
        std::fprintf(stderr, "\r[%.*s%*s] %d/%d", filled, kBarFill, kBarWidth - filled, "", done, total);
    std::fflush(stderr);
    barShown_ = true;
}

void TerminalReport::showBusy(std::chrono::steady_clock::time_point now)
{
    if (!terminal_) {
        std::fprintf(stderr, "progress busy\n");
        return;
    }
    static const char kSpinner[] = "|/-\\";
    const double seconds = std::chrono::duration<double>(now - stageStart_).count();
    std::fprintf(stderr, "\r[%c] busy, %d s%*s", kSpinner[busyTurns_++ % 4], static_cast<int>(seconds), 40,
                 "");
    std::fflush(stderr);
    barShown_ = true;
}

void TerminalReport::finish()
{
    std::lock_guard<std::mutex> lock(mutex_);
    clearBar();
}

void TerminalReport::clearBar()
{
    if (!barShown_)
        return;
    std::fprintf(stderr, "\r%*s\r", 100, "");
    std::fflush(stderr);
    barShown_ = false;
}
