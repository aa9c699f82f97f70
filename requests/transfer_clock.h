// How fast a job's transfer goes and how long it has left, from the
// progress reports it sends (position and size of the area it fills). Both
// front ends show it beside their bar: a 32 MiB multicart takes minutes on
// a real device.
#pragma once

#include <chrono>
#include <cstdint>

class TransferClock {
public:
    using Clock = std::chrono::steady_clock;

    // One report. A position that goes back, or another size, starts a new
    // area (the CHR after the PRG, a verify's second read).
    void report(int64_t done, int64_t total, Clock::time_point now = Clock::now());

    // Bytes per second and whole seconds left of the area; both 0 while it
    // is too early to tell (less than half a second, or nothing moved yet).
    double bytesPerSecond() const { return rate_; }
    int64_t secondsLeft() const { return secondsLeft_; }
    bool known() const { return rate_ > 0; }

private:
    Clock::time_point areaStart_{};
    int64_t areaTotal_ = -1;
    int64_t areaStartDone_ = 0;
    int64_t lastDone_ = 0;
    double rate_ = 0;
    int64_t secondsLeft_ = 0;
};
