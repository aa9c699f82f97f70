// One sequence of device operations at a time: a cartridge job, the
// information request and a firmware update each hold this lock for their
// whole sequence. A second user is refused at once and must touch nothing;
// the user interface then shows "The device is busy with another operation."
// (a translatable line of the layer that owns the text, not of this one).
//
// The lock is a flag, not a mutex, so that it may be released on another
// thread than the one that took it.
#pragma once

// Tries once to take the lock; never waits.
class DeviceLockGuard {
public:
    DeviceLockGuard();
    ~DeviceLockGuard();
    DeviceLockGuard(const DeviceLockGuard&) = delete;
    DeviceLockGuard& operator=(const DeviceLockGuard&) = delete;

    bool owns() const { return owns_; }
    // Gives the lock up before the guard ends (for a sequence whose end is
    // not the end of a scope).
    void release();

private:
    bool owns_;
};

// For callers that cannot keep a guard object alive across their sequence
// (for example a worker started on one thread and finished on another).
bool try_lock_device();
void unlock_device();
