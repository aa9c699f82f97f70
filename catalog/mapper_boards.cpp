#include "mapper_boards.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// Mapper numbers that stand for one board family each. The numbers that
// several families share (23 and 25: VRC2 or VRC4; 69: FME-7 or Sunsoft 5;
// 34: BNROM or NINA-001) are left out, and so the user fills in their boards.
const std::pair<int, const char*> boardsByMapper[] = {
    {0, "nrom"},      {1, "sxrom"},        {2, "uxrom"},       {3, "cnrom"},   {4, "txrom"},
    {5, "exrom"},     {7, "axrom"},        {9, "pxrom"},       {10, "fxrom"},  {11, "discrete_74x377"},
    {13, "cprom"},    {19, "namcot_163"},  {21, "vrc4"},       {22, "vrc2"},   {24, "vrc6"},
    {26, "vrc6"},     {33, "tc0190fmc"},   {48, "tc0190fmcp"}, {65, "h3001"},  {66, "gxrom"},
    {67, "sunsoft3"}, {73, "vrc3"},        {75, "vrc1"},       {80, "x1_005"}, {82, "x1_017"},
    {85, "vrc7"},     {88, "namcot_3433"}, {118, "txsrom"},    {119, "tqrom"}, {155, "sxrom_a"},
    {163, "nanjing"}, {184, "sunsoft1"},
};

// Sorted. The ASICs with a mirroring register (MMC1 to MMC5, the VRCs, the
// Bandai, Jaleco, Irem, Taito and Sunsoft chips, RAMBO-1, AxROM's one-screen
// select) and the multicarts that switch it per game.
const int switchingMappers[] = {
    1,   4,   5,   7,   9,   10,  16,  18,  19,  21,  22,  23,  24,  25,  26,  32,  33,  48,  64,
    65,  67,  68,  69,  75,  78,  80,  82,  85,  90,  95,  112, 113, 115, 118, 119, 153, 154, 155,
    157, 159, 189, 202, 207, 209, 211, 225, 226, 227, 228, 229, 230, 231, 233, 242, 243, 245, 250,
};

}  // namespace

std::string boardForMapper(int mapper)
{
    for (const auto& [number, board] : boardsByMapper)
        if (number == mapper)
            return board;
    return {};
}

bool mapperSwitchesMirroring(int mapper)
{
    return std::binary_search(std::begin(switchingMappers), std::end(switchingMappers), mapper);
}
