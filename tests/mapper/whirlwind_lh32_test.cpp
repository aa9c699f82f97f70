// Whirlwind Manu's FDS conversions: the LH32 (125), banks 0-11 and 14
// through the $6000 window and the fixed ones where they sit, in image
// order; the LH15 (120), 64 KiB through its window below the fixed 32 KiB.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kWhirlwindLh32Dumps[] = {{125, 128, 0}, {120, 96, 0}};

KESTREL_MAPPER_DUMPS(WhirlwindLh32, kWhirlwindLh32Dumps);

}  // namespace
}  // namespace mapper_test
