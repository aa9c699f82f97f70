// 8-BIT XMAS 2017 (400): UNROM banks within two outer registers, at every
// size the board reaches.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kXmas400Dumps[] = {
    {400, 32, 0}, {400, 64, 0}, {400, 128, 0}, {400, 256, 0}, {400, 512, 0}, {400, 1024, 0}, {400, 2048, 0},
    {400, 4096, 0},
};

KESTREL_MAPPER_DUMPS(Xmas400, kXmas400Dumps);

}  // namespace
}  // namespace mapper_test
