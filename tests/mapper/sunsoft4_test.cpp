// Sunsoft-4 (mapper 68): PRG to 256 KiB, CHR to 256 KiB, and its 8 KiB of
// save RAM, which the script disables after the job.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kSunsoft4Dumps[] = {
    {68, 32, 8}, {68, 64, 32}, {68, 128, 128}, {68, 128, 256}, {68, 256, 256},
};

KESTREL_MAPPER_DUMPS(Sunsoft4, kSunsoft4Dumps);

const RamCase kSunsoft4Ram[] = {
    {68, "", 8, true, 128, 128},
};

KESTREL_MAPPER_RAM(Sunsoft4, kSunsoft4Ram);

}  // namespace
}  // namespace mapper_test
