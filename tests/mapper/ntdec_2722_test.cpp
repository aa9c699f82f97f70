// NTDEC 2722 (mapper 40): its one board size, the fixed banks read where
// they sit (bank 6 below $8000).
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kNtdec2722Dumps[] = {
    {40, 64, 8},
};

KESTREL_MAPPER_DUMPS(Ntdec2722, kNtdec2722Dumps);

}  // namespace
}  // namespace mapper_test
