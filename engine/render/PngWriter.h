#pragma once
// Writing an image to a PNG file (screenshots, the desktop icon).

#include <cstdint>
#include <string>
#include <vector>

namespace engine::render {

class PngWriter {
  public:
    /// rgb holds width * height pixels of 3 bytes, top row first. Returns false (and logs
    /// why) when the file cannot be written.
    static bool Write(const std::string& path, int width, int height,
                      const std::vector<std::uint8_t>& rgb);
    /// As Write, with 4 bytes a pixel: red, green, blue and straight (not premultiplied)
    /// alpha.
    static bool WriteRgba(const std::string& path, int width, int height,
                          const std::vector<std::uint8_t>& rgba);
};

}  // namespace engine::render
