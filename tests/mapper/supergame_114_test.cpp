// SuperGame's mapper 114 board: every PRG size through the NROM override,
// CHR to 512 KiB through the scrambled MMC3 and the outer bank, and
// Boogerman's board (submapper 1), whose scrambling only the job's submapper
// tells.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kSuperGame114Dumps[] = {
    {114, 32, 8},
    {114, 64, 16},
    {114, 128, 64},
    {114, 256, 256},
    {114, 256, 512},
    {114, 128, 32, "supergame-114-boogerman", 1},
    {114, 256, 512, "supergame-114-boogerman", 1},
};

KESTREL_MAPPER_DUMPS(SuperGame114, kSuperGame114Dumps);

}  // namespace
}  // namespace mapper_test
