#include "temp_dir.h"
#include "device/volume.h"
#include "device/volume_choice.h"

#include <gtest/gtest.h>

#include <string>

namespace {

enum class Marker { None, Short, Full };

struct Drive {
    char letter;
    bool removable;
    Marker marker;
};

// C: a fixed disk that happens to hold a marker; E: a removable drive whose
// marker file ends before the block; D:, F: and G: carry the device marker.
const Drive kDrives[] = {
    {'A', true, Marker::None},  {'C', false, Marker::Full}, {'D', true, Marker::Full},
    {'E', true, Marker::Short}, {'F', true, Marker::Full},  {'G', true, Marker::Full},
};

std::vector<VolumeCandidate> make_drives(const TempDir& dir, const std::string& letters)
{
    std::vector<VolumeCandidate> result;
    for (const Drive& d : kDrives) {
        if (letters.find(d.letter) == std::string::npos)
            continue;
        const std::string name(1, d.letter);
        const std::string root = dir.make_dir(name);
        if (d.marker != Marker::None)
            dir.write(name + "/" + kDriverFile, patterned(d.marker == Marker::Full ? 0x8400 : 0x8000));
        result.push_back(VolumeCandidate{root, d.letter, d.removable});
    }
    return result;
}

struct ChoiceCase {
    const char* hint;
    const char* letters;  // drives present
    char expected;        // 0: none chosen
};

const ChoiceCase kChoiceCases[] = {
    {"NES", "ACDEFG", 'D'},  // callers' hint: scan from A; the fixed C is never chosen
    {nullptr, "ACDEFG", 'D'}, {"eNES", "ACDEFG", 'F'},  // lowercase e starts at E; E's short marker is
                                                        // skipped
    {"ENES", "ACDEFG", 'D'},                            // uppercase: from A
    {"g", "ACDEFG", 'G'},     {"z", "ACDEFG", 0},      {"", "ACDEFG", 'D'},
    {"NES", "ACE", 0},  // only a fixed disk holds a full marker
};

}  // namespace

TEST(VolumeChoice, HintLetterOrderRemovableAndMarker)
{
    for (const ChoiceCase& c : kChoiceCases) {
        SCOPED_TRACE(std::string(c.hint ? c.hint : "(null)") + " over " + c.letters);
        TempDir dir;
        const std::vector<VolumeCandidate> drives = make_drives(dir, c.letters);
        const int chosen = choose_volume(drives, c.hint, volume_has_marker);
        const char letter = chosen >= 0 ? drives[static_cast<size_t>(chosen)].letter : 0;
        EXPECT_EQ(letter, c.expected);
    }
}

TEST(VolumeChoice, MountPointsIgnoreTheHintButNotTheRemovableRule)
{
    std::vector<std::string> probed;
    const MarkerProbe probe = [&](const std::string& root) {
        probed.push_back(root);
        return root != "/media/empty";
    };
    const std::vector<VolumeCandidate> mounts = {
        {"/", 0, false}, {"/media/empty", 0, true}, {"/media/cart", 0, true}, {"/media/later", 0, true}};
    EXPECT_EQ(choose_volume(mounts, "zzz", probe), 2);
    EXPECT_EQ(probed, (std::vector<std::string>{"/media/empty", "/media/cart"}));
}
