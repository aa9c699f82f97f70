// The device volume as a FUSE 3 file system: glue between the kernel's file
// operations and Volume, nothing more.
#pragma once

#include "device_volume.h"

#include <functional>
#include <string>

namespace sim {

// Mounts the volume on `folder`, calls `on_ready` once the files can be
// opened, and serves requests on this thread until the folder is unmounted or
// the process gets SIGINT, SIGTERM or SIGHUP; then unmounts and leaves those
// signals blocked, so that the caller's final writes are not cut short. False
// with a reason in `error` when the mount itself failed.
bool serve_volume(Volume& volume, const std::string& folder, const std::function<void()>& on_ready,
                  std::string& error);

}  // namespace sim
