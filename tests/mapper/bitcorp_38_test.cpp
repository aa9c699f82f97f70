// Bit Corp. PCI556 (mapper 38): every PRG and CHR size its latch reaches.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kBitcorp38Dumps[] = {
    {38, 32, 8},
    {38, 64, 16},
    {38, 128, 32},
};

KESTREL_MAPPER_DUMPS(Bitcorp38, kBitcorp38Dumps);

}  // namespace
}  // namespace mapper_test
