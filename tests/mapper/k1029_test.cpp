// K-1029 (mapper 15): PRG sizes up to the 1 MiB its six bank bits reach.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kK1029Dumps[] = {
    {15, 32, 0},
    {15, 128, 0},
    {15, 1024, 0},
};

KESTREL_MAPPER_DUMPS(K1029, kK1029Dumps);

}  // namespace
}  // namespace mapper_test
