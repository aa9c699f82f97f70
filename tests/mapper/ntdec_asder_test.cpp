// NTDEC ASDER (mapper 112): every PRG size with the fixed banks read last,
// and every CHR size through the two 2 KiB registers.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kNtdecAsderDumps[] = {
    {112, 32, 8}, {112, 64, 16}, {112, 128, 32}, {112, 128, 64}, {112, 256, 128}, {112, 256, 256},
};

KESTREL_MAPPER_DUMPS(NtdecAsder, kNtdecAsderDumps);

}  // namespace
}  // namespace mapper_test
