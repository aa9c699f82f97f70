// Sunsoft-3 (mapper 67): every PRG and CHR size its registers reach.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kSunsoft3Dumps[] = {
    {67, 32, 8},
    {67, 128, 128},
    {67, 256, 64},
    {67, 64, 16},
};

KESTREL_MAPPER_DUMPS(Sunsoft3, kSunsoft3Dumps);

}  // namespace
}  // namespace mapper_test
