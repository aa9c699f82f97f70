// Mapper 558 (YC-03-09): every PRG size to 2 MiB over CHR RAM, and the
// Waixing build's 8 KiB of battery RAM.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kYancheng558Dumps[] = {
    {558, 32, 0}, {558, 64, 0}, {558, 128, 0}, {558, 256, 0}, {558, 512, 0}, {558, 1024, 0}, {558, 2048, 0},
};

KESTREL_MAPPER_DUMPS(Yancheng558, kYancheng558Dumps);

const RamCase kYancheng558Ram[] = {{558, "", 8, false, 256, 0}};

KESTREL_MAPPER_RAM(Yancheng558, kYancheng558Ram);

}  // namespace
}  // namespace mapper_test
