// Waixing's FS309 (mapper 199): every PRG size to 1 MiB over CHR RAM.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kWaixingFs309Dumps[] = {
    {199, 32, 0}, {199, 64, 0}, {199, 128, 0}, {199, 256, 0}, {199, 512, 0}, {199, 1024, 0},
};

KESTREL_MAPPER_DUMPS(WaixingFs309, kWaixingFs309Dumps);

}  // namespace
}  // namespace mapper_test
