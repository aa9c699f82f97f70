// One sequence of device operations at a time: a cartridge job, the
// information request and a firmware update each hold this lock for their
// whole sequence. A second user is refused at once and must touch nothing;
// the user interface then shows "The device is busy with another operation."
// (a translatable line of the layer that owns the text, not of this one).
//
// The lock has two parts. Within the process, a flag guards the device link's
// process-wide state (device_root, bounce_buffer, DeviceOps); it is a flag,
// not a mutex, so that it may be released on another thread than the one
// that took it. Across processes, claimDevice() takes the lock of the device
// volume that find_device chose (volume_lock.h), before the first command, so
// that another Kestrel program, of this user or another, is refused too.
#pragma once

#include "volume_lock.h"

enum class DeviceClaim {
    Claimed,     // the device is found and this sequence holds it
    NotFound,    // find_device found no device volume
    Busy,        // another program holds the device
    LockFailed,  // the volume's lock could not be tried: lockProblem() says why
};

// Tries once to take the lock; never waits.
class DeviceLockGuard {
public:
    DeviceLockGuard();
    ~DeviceLockGuard();
    DeviceLockGuard(const DeviceLockGuard&) = delete;
    DeviceLockGuard& operator=(const DeviceLockGuard&) = delete;

    bool owns() const { return owns_; }
    // For a guard that owns(): finds the device (find_device with `hint`)
    // and takes its volume's lock. Only Claimed lets the sequence go on: a
    // lock that could not be tried leaves it unknown whether another
    // program is using the device, and going on could corrupt both jobs.
    DeviceClaim claimDevice(const char* hint);
    // Why the last claimDevice() gave LockFailed.
    const std::string& lockProblem() const { return volume_.problem(); }
    // Gives the lock up before the guard ends (for a sequence whose end is
    // not the end of a scope).
    void release();

private:
    bool owns_;
    VolumeLock volume_;
};

// For callers that cannot keep a guard object alive across their sequence
// (for example a worker started on one thread and finished on another).
bool try_lock_device();
void unlock_device();
