// Future Media's one-write registers (117), Kasheng's H2288 read through its
// NROM register past the scrambled MMC3 (123), and mapper 191's MMC3 whose
// CHR A17 picks CHR RAM: every size each board allows.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kFutureMediaH2288Dumps[] = {
    {117, 32, 8},   {117, 64, 16},   {117, 128, 128}, {117, 256, 256}, {117, 2048, 8},
    {123, 32, 8},   {123, 128, 256}, {123, 256, 256}, {123, 64, 32},
    {191, 32, 8},   {191, 256, 128}, {191, 512, 64},
};

KESTREL_MAPPER_DUMPS(FutureMediaH2288, kFutureMediaH2288Dumps);

}  // namespace
}  // namespace mapper_test
