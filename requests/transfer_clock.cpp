#include "transfer_clock.h"

#include <cmath>

namespace {

// Shorter than this, a rate says more about the first window read than
// about the transfer.
constexpr auto kSettle = std::chrono::milliseconds(500);

}  // namespace

void TransferClock::report(int64_t done, int64_t total, Clock::time_point now)
{
    if (total != areaTotal_ || done < lastDone_) {
        areaStart_ = now;
        areaTotal_ = total;
        areaStartDone_ = done;
        lastDone_ = done;
        rate_ = 0;
        secondsLeft_ = 0;
        return;
    }
    lastDone_ = done;
    const auto elapsed = now - areaStart_;
    if (elapsed < kSettle || done <= areaStartDone_) {
        rate_ = 0;
        secondsLeft_ = 0;
        return;
    }
    const double seconds = std::chrono::duration<double>(elapsed).count();
    // The area's first report comes after its first read: the rate counts
    // what moved since then.
    rate_ = static_cast<double>(done - areaStartDone_) / seconds;
    const int64_t remaining = total > done ? total - done : 0;
    secondsLeft_ = static_cast<int64_t>(std::ceil(static_cast<double>(remaining) / rate_));
}
