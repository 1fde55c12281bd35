#include "engine/render/Texture.h"

#include <algorithm>
#include <utility>

namespace engine::render {

std::shared_ptr<Texture> Texture::FromPixels(int width, int height,
                                             std::vector<std::uint32_t> rgba) {
    auto texture = std::make_shared<Texture>();
    texture->width_ = std::max(width, 1);
    texture->height_ = std::max(height, 1);
    texture->pixels_ = std::move(rgba);
    texture->pixels_.resize(static_cast<size_t>(texture->width_ * texture->height_), 0xffffffffu);
    return texture;
}

std::shared_ptr<Texture> Texture::RenderTarget(int width, int height) {
    auto texture = std::make_shared<Texture>();
    texture->width_ = std::max(width, 1);
    texture->height_ = std::max(height, 1);
    texture->renderTarget_ = true;
    return texture;
}

}  // namespace engine::render
