#pragma once
// Streams laid out by hand in tests: runs of bytes and text joined in order.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace engine::serial::test {

inline std::vector<std::uint8_t> Concat(std::initializer_list<std::vector<std::uint8_t>> runs) {
    std::vector<std::uint8_t> all;
    for (const auto& run : runs) all.insert(all.end(), run.begin(), run.end());
    return all;
}

inline std::vector<std::uint8_t> Text(const std::string& text) {
    return {text.begin(), text.end()};
}

}  // namespace engine::serial::test
