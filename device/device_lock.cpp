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
    switch (volume_.tryLock(device_root)) {
    case VolumeLock::Result::Locked:
        return DeviceClaim::Claimed;
    case VolumeLock::Result::Busy:
        return DeviceClaim::Busy;
    case VolumeLock::Result::Failed:
        break;
    }
    return DeviceClaim::LockFailed;
}

void DeviceLockGuard::release()
{
    volume_.unlock();
    if (owns_)
        unlock_device();
    owns_ = false;
}
