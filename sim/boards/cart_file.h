// Parsing ".nes" bytes already in memory (load_cart reads a file and calls
// this), for callers that build an image without a file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sim/board.h"

namespace sim {

// `source` names the bytes in error messages (usually the file path).
bool parse_cart(const std::vector<uint8_t>& file, const std::string& source, CartImage& out,
                std::string& error);

}  // namespace sim
