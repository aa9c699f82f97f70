// Mapper 197: every PRG and CHR size on submapper 0's wiring, and the other
// three wirings, which only the job's submapper tells apart.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kMmc3197Dumps[] = {
    {197, 32, 8},
    {197, 64, 16},
    {197, 128, 32},
    {197, 256, 64},
    {197, 512, 128},
    {197, 256, 256},
    {197, 256, 512},
    {197, 256, 512, "mmc3-197-sub1", 1},
    {197, 128, 64, "mmc3-197-sub2", 2},
    {197, 256, 512, "mmc3-197-sub3", 3},
};

KESTREL_MAPPER_DUMPS(Mmc3197, kMmc3197Dumps);

}  // namespace
}  // namespace mapper_test
