#pragma once
// A texture on the graphics card; a render target also has a framebuffer with a depth
// buffer for the camera that draws into it.

#include <cstdint>
#include <vector>

#include "engine/render/GpuResource.h"

namespace engine::render {

class Texture;

class GlTexture final : public GpuResource {
  public:
    /// The texture's GPU copy, made now if it has none in this context.
    static const GlTexture& Of(const Texture& texture);
    /// A single-channel texture (a font atlas), owned by the caller.
    static GlTexture FromAlpha(int width, int height, const std::vector<std::uint8_t>& pixels);

    GlTexture() = default;
    GlTexture(GlTexture&& other) noexcept;
    GlTexture& operator=(GlTexture&& other) noexcept;
    ~GlTexture() override;

    unsigned texture() const { return texture_; }
    unsigned framebuffer() const { return framebuffer_; }  ///< 0 unless a render target

  private:
    void Release();

    unsigned texture_ = 0, framebuffer_ = 0, depth_ = 0;
    std::uint64_t context_ = 0;
};

}  // namespace engine::render
