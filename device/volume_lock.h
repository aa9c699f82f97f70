// The lock that keeps two programs off one device. Every Kestrel program, of
// whatever user, takes it for the device volume it is about to command and
// keeps it until its last read: two command sequences interleaved on one
// device corrupt each other's replies and windows without a trace.
//
// The lock belongs to the device volume itself, not to a path or to a file
// of ours. On Linux it is a Unix socket bound to an abstract name made of the
// volume's identity (the device number and inode of its root folder), which
// every mount point of the volume shares (a bind mount, a second mount of the
// same block device); no folder has to be writable and nothing is created
// on disk. On Windows it is a named kernel object in the global namespace,
// named after the volume's serial number. The system drops either when its
// holder ends, however it ends, so a crashed or killed program never leaves
// the device blocked.
//
// Only Busy means that another program holds the device. Any other failure is
// Failed, with the reason: the caller must then refuse the job, because it
// cannot know that it is alone on the device.
#pragma once

#include <cstdint>
#include <string>

class VolumeLock {
public:
    VolumeLock() = default;
    ~VolumeLock() { unlock(); }
    VolumeLock(const VolumeLock&) = delete;
    VolumeLock& operator=(const VolumeLock&) = delete;

    enum class Result { Locked, Busy, Failed };
    // Tries once, never waits. Failed: the lock could not be tried at all
    // (the reason is in `problem`).
    Result tryLock(const char* root);
    void unlock();
    bool held() const { return handle_ != kNoHandle; }

    const std::string& problem() const { return problem_; }

private:
    static constexpr intptr_t kNoHandle = -1;
    intptr_t handle_ = kNoHandle;
    std::string problem_;
};
