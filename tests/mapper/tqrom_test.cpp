// TQROM (mapper 119): PRG and CHR ROM sizes through the MMC3, CHR banks with
// bit 6 clear.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kTqromDumps[] = {
    {119, 128, 64},
    {119, 32, 8},
    {119, 512, 32},
};

KESTREL_MAPPER_DUMPS(Tqrom, kTqromDumps);

}  // namespace
}  // namespace mapper_test
