#include "device_lock.h"

#include "volume.h"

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

DeviceClaim DeviceLockGuard::claimDevice(const char* hint)
{
    if (!find_device(hint))
        return DeviceClaim::NotFound;
    return volume_.tryLock(device_root) == VolumeLock::Result::Busy ? DeviceClaim::Busy
                                                                    : DeviceClaim::Claimed;
}

void DeviceLockGuard::release()
{
    volume_.unlock();
    if (owns_)
        unlock_device();
    owns_ = false;
}
