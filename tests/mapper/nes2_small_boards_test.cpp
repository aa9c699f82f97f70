// Small boards above mapper 520: Sachen's 3013 (553, ROM at $C000 only),
// LittleCom's address latch (541), the 60-1064-16L with PRG at $6000
// (538), DREAMTECH01 with its second, fixed chip (521, main chip plus
// 16 KiB) and BJ-56 (526, 8 KiB PRG and 1 KiB CHR registers). Every size
// each board reaches; the dumps carry an NES 2.0 header.
#include "proven_cases.h"

namespace mapper_test {
namespace {

const DumpCase kNes2SmallBoardDumps[] = {
    {553, 16, 8},   {541, 32, 0},   {541, 64, 0},    {541, 128, 0},  {541, 256, 0},  {541, 512, 0},
    {541, 1024, 0}, {538, 128, 0},  {521, 32, 0},    {521, 48, 0},   {521, 80, 0},   {521, 144, 0},
    {521, 272, 0},  {526, 32, 8},   {526, 64, 32},   {526, 128, 128}, {526, 128, 16}, {526, 32, 128},
    {526, 64, 64},
};

KESTREL_MAPPER_DUMPS(Nes2SmallBoards, kNes2SmallBoardDumps);

}  // namespace
}  // namespace mapper_test
