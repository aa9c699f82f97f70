// Oeka Kids (mapper 96): each PRG size, through the latch's bus conflicts.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kOekaKidsDumps[] = {
    {96, 32, 0},
    {96, 64, 0},
    {96, 128, 0},
};

KESTREL_MAPPER_DUMPS(OekaKids, kOekaKidsDumps);

}  // namespace
}  // namespace mapper_test
