// The device lock on Windows: a named event in the global namespace, named
// after the serial number of the volume that holds the device root. The
// object exists only while a handle to it is open, so its existence is the
// lock: the program that creates it holds the device, one that finds it
// already there is refused. No file is made, any thread may give it up, and
// Windows closes the handle when the process ends, however it ends.
#include "volume_lock.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string error_text(const char* what, DWORD error)
{
    return std::string(what) + " (error " + std::to_string(error) + ")";
}

// The serial number stays the same under every drive letter and folder the
// volume is mounted at, so every path to the device meets the same lock.
bool volume_serial(const char* root, DWORD& serial, std::string& problem)
{
    char volume[MAX_PATH + 1];
    if (!GetVolumePathNameA(root, volume, sizeof volume)) {
        problem = error_text((std::string(root) + ": the volume cannot be named").c_str(), GetLastError());
        return false;
    }
    if (!GetVolumeInformationA(volume, nullptr, 0, &serial, nullptr, nullptr, nullptr, 0)) {
        problem = error_text((std::string(volume) + ": the volume's serial number cannot be read").c_str(),
                             GetLastError());
        return false;
    }
    return true;
}

}  // namespace

VolumeLock::Result VolumeLock::tryLock(const char* root)
{
    unlock();
    problem_.clear();
    DWORD serial = 0;
    if (!volume_serial(root, serial, problem_))
        return Result::Failed;
    char name[64];
    std::snprintf(name, sizeof name, "Global\\kestrel-device-%08lx", static_cast<unsigned long>(serial));
    // An empty access list would shut everybody out; no list at all lets the
    // programs of every user open the object and so see that it is held.
    SECURITY_DESCRIPTOR everyone;
    InitializeSecurityDescriptor(&everyone, SECURITY_DESCRIPTOR_REVISION);
    SetSecurityDescriptorDacl(&everyone, TRUE, nullptr, FALSE);
    SECURITY_ATTRIBUTES attributes = {sizeof attributes, &everyone, FALSE};
    HANDLE event = CreateEventA(&attributes, TRUE, FALSE, name);
    const DWORD error = GetLastError();
    if (event == nullptr) {
        // The object is there, made by someone whose access list we are not
        // on: it is held all the same.
        if (error == ERROR_ACCESS_DENIED)
            return Result::Busy;
        problem_ = error_text((std::string(name) + " cannot be made").c_str(), error);
        return Result::Failed;
    }
    if (error == ERROR_ALREADY_EXISTS) {
        CloseHandle(event);
        return Result::Busy;
    }
    handle_ = reinterpret_cast<intptr_t>(event);
    return Result::Locked;
}

// Closing the last handle ends the object, and with it the lock.
void VolumeLock::unlock()
{
    if (handle_ == kNoHandle)
        return;
    CloseHandle(reinterpret_cast<HANDLE>(handle_));
    handle_ = kNoHandle;
}
