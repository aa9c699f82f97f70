// Realtec 8213 (mapper 52): sizes within one 128 KiB outer bank and up to
// the 1 MiB that the outer register reaches on both buses.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kRealtec8213Dumps[] = {
    {52, 32, 8}, {52, 128, 64}, {52, 256, 128}, {52, 512, 256}, {52, 1024, 1024},
};

KESTREL_MAPPER_DUMPS(Realtec8213, kRealtec8213Dumps);

}  // namespace
}  // namespace mapper_test
