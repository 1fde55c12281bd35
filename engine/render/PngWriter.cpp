#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "engine/render/PngWriter.h"

#include <stb_image_write.h>

#include "engine/core/Log.h"

namespace engine::render {

bool PngWriter::Write(const std::string& path, int width, int height,
                      const std::vector<std::uint8_t>& rgb) {
    if (stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3) == 0) {
        Log::Error("Could not write the image " + path);
        return false;
    }
    return true;
}

}  // namespace engine::render
