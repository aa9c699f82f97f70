#pragma once

// A whole file as bytes or text, read in large pieces: the tests compare
// images of several MiB, and a byte-wise stream iterator takes seconds for
// them in the unoptimised, sanitized test build.

#include <fstream>
#include <istream>
#include <string>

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

// A whole file; empty when it cannot be opened. Test folders name it for the
// container they compare in (`constexpr auto readFile = &file_contents<Bytes>;`).
template <typename Container>
Container file_contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return stream_contents<Container>(in);
}

}  // namespace kestrel_test
