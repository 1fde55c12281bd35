#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "engine/render/PngWriter.h"

#include <stb_image_write.h>

#include "engine/core/Log.h"

namespace engine::render {
namespace {

bool WritePixels(const std::string& path, int width, int height, int channels,
                 const std::vector<std::uint8_t>& pixels) {
    const bool sized =
        width > 0 && height > 0 && pixels.size() == static_cast<size_t>(width) * height * channels;
    if (!sized || stbi_write_png(path.c_str(), width, height, channels, pixels.data(),
                                 width * channels) == 0) {
        Log::Error("Could not write the image " + path);
        return false;
    }
    return true;
}

}  // namespace

bool PngWriter::Write(const std::string& path, int width, int height,
                      const std::vector<std::uint8_t>& rgb) {
    return WritePixels(path, width, height, 3, rgb);
}

bool PngWriter::WriteRgba(const std::string& path, int width, int height,
                          const std::vector<std::uint8_t>& rgba) {
    return WritePixels(path, width, height, 4, rgba);
}

}  // namespace engine::render
