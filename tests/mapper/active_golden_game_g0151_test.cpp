// Action 52's board (228: three PRG chips in four sockets), the Golden Game
// multicarts (235: two sockets of four filled) and Fengshenbang's G0151-1
// (246: PRG A17 forced on the vector reads), at every size they come in.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kActiveGoldenGameG0151Dumps[] = {
    {228, 32, 8},   {228, 256, 128}, {228, 512, 512}, {228, 1024, 256}, {228, 1536, 512}, {228, 2048, 512},
    {235, 1024, 0}, {235, 2048, 0},  {235, 4096, 0},  {246, 32, 8},     {246, 128, 64},   {246, 512, 512},
};

KESTREL_MAPPER_DUMPS(ActiveGoldenGameG0151, kActiveGoldenGameG0151Dumps);

}  // namespace
}  // namespace mapper_test
