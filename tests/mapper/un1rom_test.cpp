// UN1ROM (mapper 94): each PRG size, through the shifted latch and its bus
// conflicts.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kUn1romDumps[] = {
    {94, 32, 0},
    {94, 64, 0},
    {94, 128, 0},
};

KESTREL_MAPPER_DUMPS(Un1rom, kUn1romDumps);

}  // namespace
}  // namespace mapper_test
