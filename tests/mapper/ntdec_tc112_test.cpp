// NTDEC TC-112 (mapper 193): every PRG size to 128 KiB and CHR to 256 KiB.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kNtdecTc112Dumps[] = {
    {193, 32, 8},
    {193, 64, 64},
    {193, 128, 128},
    {193, 128, 256},
};

KESTREL_MAPPER_DUMPS(NtdecTc112, kNtdecTc112Dumps);

}  // namespace
}  // namespace mapper_test
