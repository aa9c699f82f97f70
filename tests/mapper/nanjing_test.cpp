// Nanjing FC-001 (mapper 163): every PRG size from one 32 KiB bank to the
// 2 MiB that $5000 and $5200 reach, from whatever mode and swap the last
// job left; and the battery RAM, which always answers.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kNanjingDumps[] = {
    {163, 32, 0}, {163, 64, 0}, {163, 128, 0}, {163, 256, 0}, {163, 512, 0}, {163, 1024, 0}, {163, 2048, 0},
};

KESTREL_MAPPER_DUMPS(Nanjing, kNanjingDumps);

const RamCase kNanjingRam[] = {
    {163, "", 8, false, 1024, 0},
};

KESTREL_MAPPER_RAM(Nanjing, kNanjingRam);

}  // namespace
}  // namespace mapper_test
