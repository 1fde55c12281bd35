#pragma once
// Where the world is drawn before the window shows it. At full scale without multisampling
// that is the window itself; with multisampling, a multisampled buffer resolved into the
// window; at a lower render scale, the lower-left part of an off-screen picture the size of
// the window, which the upscale pass then stretches over the window. The buffers follow the
// window's size, not the scale, so a change of scale allocates nothing.

#include <glm/vec2.hpp>

namespace engine::render {

class GlUpscalePass;

class GlSceneTarget {
  public:
    GlSceneTarget() = default;
    ~GlSceneTarget();
    GlSceneTarget(const GlSceneTarget&) = delete;
    GlSceneTarget& operator=(const GlSceneTarget&) = delete;

    /// Gets the buffers ready for a world of sceneSize pixels in a window of windowSize,
    /// multisampled with up to samples per pixel (0: none).
    void Prepare(glm::ivec2 sceneSize, glm::ivec2 windowSize, int samples);
    /// Binds the framebuffer the world is drawn into (its lower-left sceneSize pixels).
    void Bind() const;
    /// Puts the finished world into the window: resolves the samples and scales it up.
    void Present(const GlUpscalePass& upscale) const;

    glm::ivec2 sceneSize() const { return sceneSize_; }

  private:
    void MakeMultisampled(int samples);
    void MakeScaled();
    void ReleaseMultisampled();
    void ReleaseScaled();
    bool scaled() const { return sceneSize_ != windowSize_; }

    glm::ivec2 sceneSize_{0}, windowSize_{0};
    glm::ivec2 bufferSize_{0};  ///< the size the buffers below were made at
    int samples_ = 0;
    bool scaledUnavailable_ = false;  ///< the driver refused the off-screen picture
    unsigned msaaFramebuffer_ = 0, msaaColor_ = 0, msaaDepth_ = 0;
    unsigned scaledFramebuffer_ = 0, scaledColor_ = 0, scaledDepth_ = 0;
};

}  // namespace engine::render
