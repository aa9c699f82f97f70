// The lock that keeps two programs off one device. Every Kestrel program, of
// whatever user, takes it for the device volume it is about to command and
// keeps it until its last read: two command sequences interleaved on one
// device corrupt each other's replies and windows without a trace.
//
// The lock is an advisory lock on a small file named after the device's mount
// point (POSIX: flock on /run/lock/kestrel-device-<hash>.lock, or in /tmp;
// Windows: LockFileEx on a file in the shared program data folder). The
// system drops such a lock when its holder ends, however it ends, so a
// crashed or killed program never leaves the device blocked; the file itself
// stays, empty and harmless, for the next user.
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
    // Tries once, never waits. Failed: the lock file could not be opened or
    // created (the reason is in `problem`).
    Result tryLock(const char* root);
    void unlock();
    bool held() const { return handle_ != kNoHandle; }

    const std::string& problem() const { return problem_; }
    // The lock file that stands for `root`, for messages and tests.
    static std::string lockFileFor(const char* root);

private:
    static constexpr intptr_t kNoHandle = -1;
    intptr_t handle_ = kNoHandle;
    std::string problem_;
};

// The name part shared by both platforms: "kestrel-device-" followed by 16
// hexadecimal digits of a hash of the volume's identity.
std::string volume_lock_name(const std::string& identity);
