// The Sachen and Joy Van boards: the JV001 chip's three wirings (136, 147,
// 172) and the 72-pin 3018's plain latch that the same writes switch, the
// $4100 latches of 133 and 145, SA-0036's latch under its bus conflicts
// (149) and the protected NROM of 143; every size each board allows.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kSachenDumps[] = {
    {136, 32, 8},   {136, 32, 32},  {136, 64, 16},  {136, 64, 64},
    {147, 32, 8},   {147, 64, 128}, {147, 128, 32}, {147, 128, 128},
    {147, 64, 128, "sachen-3018-latch"},
    {147, 128, 64, "sachen-3018-latch"},
    {172, 32, 8},   {172, 32, 16},  {172, 32, 32},
    {133, 32, 8},   {133, 64, 16},  {133, 64, 32},
    {143, 16, 8},   {143, 32, 8},
    {145, 16, 8},   {145, 16, 16},  {145, 32, 16},
    {149, 16, 8},   {149, 32, 16},
};

KESTREL_MAPPER_DUMPS(Sachen, kSachenDumps);

}  // namespace
}  // namespace mapper_test
