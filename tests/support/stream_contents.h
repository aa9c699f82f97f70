#pragma once

// A whole file as bytes or text, read in large pieces: the tests compare
// images of several MiB, and a byte-wise stream iterator takes seconds for
// them in the unoptimised, sanitized test build.

#include <istream>

namespace kestrel_test {

template <typename Container>
Container stream_contents(std::istream& in)
{
    Container data;
    char piece[1 << 16];
    while (in.read(piece, sizeof piece) || in.gcount() > 0)
        data.insert(data.end(), piece, piece + in.gcount());
    return data;
}

}  // namespace kestrel_test
