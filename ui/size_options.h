#pragma once

#include <cstdint>

// One entry of a size choice: its position in the combo box, its size in
// bytes (0 for none) and the text shown. The labels are shown as they stand,
// never translated.
struct SizeOption {
    int32_t id;
    int32_t bytes;
    char label[16];
};

inline constexpr SizeOption prgSizeOptions[] = {
    {0, 16384, "16 K"},   {1, 32768, "32 K"},   {2, 65536, "64 K"},     {3, 131072, "128 K"},
    {4, 262144, "256 K"}, {5, 524288, "512 K"}, {6, 1048576, "1024 K"}, {7, 2097152, "2048 K"},
};

inline constexpr SizeOption chrSizeOptions[] = {
    {0, 0, "NONE"},       {1, 8192, "8 K"},     {2, 16384, "16 K"},
    {3, 32768, "32 K"},   {4, 65536, "64 K"},   {5, 131072, "128 K"},
    {6, 262144, "256 K"}, {7, 524288, "512 K"}, {8, 1048576, "1024 K"},
};

inline constexpr SizeOption ramSizeOptions[] = {
    {0, 0, "NONE"},
    {1, 8192, "8K"},
    {2, 16384, "16K"},
    {3, 32768, "32K"},
};
