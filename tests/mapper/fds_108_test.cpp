// Mapper 108's four FDS conversion boards, each proven with its submapper
// named and without: one script serves them all.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kFds108Dumps[] = {
    {108, 128, 0},
    {108, 64, 0, "fds-108-sub1", 1},
    {108, 128, 32, "fds-108-sub2", 2},
    {108, 128, 16, "fds-108-sub2"},
    {108, 128, 0, "fds-108-sub3", 3},
    {108, 32, 32, "fds-108-sub4", 4},
    {108, 32, 8, "fds-108-sub4"},
};

KESTREL_MAPPER_DUMPS(Fds108, kFds108Dumps);

}  // namespace
}  // namespace mapper_test
