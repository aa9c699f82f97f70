// Bandai's Karaoke Studio board (188) with and without its expansion
// cassette, and Death Race's Color Dreams board (144), whose latch takes
// bit 0 from the ROM whatever is written.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kKaraokeDeathRaceDumps[] = {
    {188, 128, 0}, {188, 256, 0},
    {144, 32, 8},  {144, 64, 64}, {144, 128, 128},
};

KESTREL_MAPPER_DUMPS(KaraokeDeathRace, kKaraokeDeathRaceDumps);

}  // namespace
}  // namespace mapper_test
