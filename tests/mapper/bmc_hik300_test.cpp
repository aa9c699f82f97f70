// Super HiK 300-in-1 (mapper 212): every PRG size, 16 KiB shown twice and
// 32 KiB banks above, and every CHR size the latch's three bits reach.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kBmcHik300Dumps[] = {
    {212, 16, 8},
    {212, 32, 16},
    {212, 64, 32},
    {212, 128, 64},
};

KESTREL_MAPPER_DUMPS(BmcHik300, kBmcHik300Dumps);

}  // namespace
}  // namespace mapper_test
