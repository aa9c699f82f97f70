#include "jobs/engine/flash_fill.h"

#include <iterator>

bool repeat_area(std::vector<uint8_t>& image, size_t start, size_t size, size_t fill)
{
    if (size == 0 || fill < size || fill % size != 0 || start > image.size() || size > image.size() - start)
        return false;
    std::vector<uint8_t> filled;
    filled.reserve(image.size() - size + fill);
    const auto area = image.begin() + static_cast<std::ptrdiff_t>(start);
    filled.insert(filled.end(), image.begin(), area);
    for (size_t copy = 0; copy < fill / size; ++copy)
        filled.insert(filled.end(), area, area + static_cast<std::ptrdiff_t>(size));
    filled.insert(filled.end(), area + static_cast<std::ptrdiff_t>(size), image.end());
    image.swap(filled);
    return true;
}
