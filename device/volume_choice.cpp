#include "volume_choice.h"

#include "volume.h"

#include <cstdio>
#include <cstdlib>

char start_letter(const char* hint)
{
    if (hint && hint[0] >= 'a' && hint[0] <= 'z')
        return static_cast<char>(hint[0] - 'a' + 'A');
    return 'A';
}

int choose_volume(const std::vector<VolumeCandidate>& candidates, const char* hint,
                  const MarkerProbe& has_marker)
{
    const char first = start_letter(hint);
    for (size_t i = 0; i < candidates.size(); ++i) {
        const VolumeCandidate& c = candidates[i];
        if (c.letter != 0 && c.letter < first)
            continue;
        if (!c.removable)
            continue;
        if (has_marker(c.root))
            return static_cast<int>(i);
    }
    return -1;
}

bool volume_has_marker(const std::string& root)
{
    char path[kDeviceRootSize + 32];
#ifdef _WIN32
    const int n = std::snprintf(path, sizeof path, "%s\\%s", root.c_str(), kDriverFile);
#else
    const int n = std::snprintf(path, sizeof path, "%s/%s", root.c_str(), kDriverFile);
#endif
    if (root.empty() || n < 0 || static_cast<size_t>(n) >= sizeof path)
        return false;
    return read_at(path, bounce_buffer, kBounceSize, kMarkerOffset) > 0;
}

std::vector<VolumeCandidate> environment_candidates()
{
    std::vector<VolumeCandidate> result;
    const char* value = std::getenv("KESTREL_DEVICE_ROOT");
    if (!value)
        return result;
    const std::string roots = value;
    size_t begin = 0;
    while (begin <= roots.size()) {
        size_t end = roots.find(kRootListSeparator, begin);
        if (end == std::string::npos)
            end = roots.size();
        const std::string root = roots.substr(begin, end - begin);
        if (!root.empty() && root.size() < kDeviceRootSize)
            result.push_back(VolumeCandidate{root, 0, true});
        begin = end + 1;
    }
    return result;
}
