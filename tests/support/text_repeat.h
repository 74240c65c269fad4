#pragma once
// Long test texts made of a repeated piece.

#include <string>

namespace sonari::test {

inline std::string Repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

}  // namespace sonari::test
