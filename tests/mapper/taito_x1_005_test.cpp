// Taito X1-005 (mapper 80): every PRG size up to the chip's 512 KiB, where
// the last group of switchable banks has one, two or three members, and
// every CHR size up to 256 KiB through the two 2 KiB registers.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kTaitoX1005Dumps[] = {
    {80, 32, 8}, {80, 64, 16}, {80, 128, 32}, {80, 128, 64}, {80, 256, 128}, {80, 512, 256},
};

KESTREL_MAPPER_DUMPS(TaitoX1005, kTaitoX1005Dumps);

}  // namespace
}  // namespace mapper_test
