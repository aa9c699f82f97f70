// Which candidate volume is the device. Platform-neutral so that the drive
// letter rules can be tested anywhere.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct VolumeCandidate {
    std::string root;  // "E:" on Windows, a mount point on Linux
    char letter = 0;   // 'A'..'Z' for a Windows drive, 0 when there is none
    bool removable = false;
};

// Says whether the marker block can be read from the volume at `root`.
using MarkerProbe = std::function<bool(const std::string& root)>;

// The first letter to scan from: the hint's first character when it is a
// lowercase letter (taken as uppercase), otherwise 'A'.
char start_letter(const char* hint);

// Index of the chosen candidate, -1 when none qualifies. Candidates are tried
// in list order; a lettered candidate below the start letter is skipped, a
// candidate without a letter (a mount point) is never skipped by the hint.
// Only removable candidates are probed, and the first whose probe succeeds
// wins.
int choose_volume(const std::vector<VolumeCandidate>& candidates, const char* hint,
                  const MarkerProbe& has_marker);

// The probe that find_device uses: reads kBounceSize bytes at kMarkerOffset of
// K-DRIVER.DMP under `root` into bounce_buffer; true when that yields data.
bool volume_has_marker(const std::string& root);

// Roots named in KESTREL_DEVICE_ROOT, separated by kRootListSeparator, all
// treated as removable. They are tried before the system's own volumes.
std::vector<VolumeCandidate> environment_candidates();

// ':' as in PATH; ';' on Windows, where ':' follows every drive letter.
#ifdef _WIN32
constexpr char kRootListSeparator = ';';
#else
constexpr char kRootListSeparator = ':';
#endif

// The system's own candidate volumes in scan order (platform code).
std::vector<VolumeCandidate> system_candidates();
