#include "device_lock.h"

#include <atomic>

namespace {

std::atomic<bool> device_busy{false};

}  // namespace

bool try_lock_device()
{
    bool expected = false;
    return device_busy.compare_exchange_strong(expected, true);
}

void unlock_device()
{
    device_busy.store(false);
}

DeviceLockGuard::DeviceLockGuard() : owns_(try_lock_device())
{
}

DeviceLockGuard::~DeviceLockGuard()
{
    release();
}

void DeviceLockGuard::release()
{
    if (owns_)
        unlock_device();
    owns_ = false;
}
