#pragma once
// Where the world is drawn before the window shows it: always an off-screen buffer the size
// of the window (multisampled first when asked, then resolved), so the window itself needs
// no depth buffer. Mesa's software renderer draws plain rectangles into a colour buffer
// without depth on a fast path of its own, which the HUD drawn over the window then takes.
// At full scale the world is copied into the window as it is; at a lower render scale it
// fills the lower-left part of the buffer and is scaled up to the window sharply: each
// pixel is first doubled into a buffer twice the size, which is then filtered down to the
// window, so every source pixel keeps its own colour inside and blends into the next only
// across the window pixel on its edge (lane lines keep a hard side, without the uneven rows
// of plain nearest-pixel scaling or the blur of plain bilinear filtering). Every step is a
// framebuffer blit, which Mesa's software renderer copies on a fast path, where a filtering
// shader would cost it more than a quarter of the frame. The buffers follow the window's
// size, not the scale, so a change of scale allocates nothing.

#include <glm/vec2.hpp>

namespace engine::render {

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
    void Present() const;

    glm::ivec2 sceneSize() const { return sceneSize_; }

  private:
    struct Buffers {
        unsigned framebuffer = 0, color = 0, depth = 0;
    };
    /// Colour (and depth unless 0) renderbuffers of size, samples per pixel; false, with
    /// nothing kept, when the driver refuses them.
    static bool Make(Buffers& buffers, glm::ivec2 size, int samples, bool depth);
    static void Release(Buffers& buffers);
    bool scaled() const { return sceneSize_ != windowSize_; }

    glm::ivec2 sceneSize_{0}, windowSize_{0};
    glm::ivec2 bufferSize_{0};  ///< the window size the buffers below were made for
    int samples_ = 0;
    bool offScreenUnavailable_ = false;  ///< the driver refused the off-screen buffers
    Buffers multisampled_;
    Buffers offScreen_;          ///< the world's single-sample picture, with depth
    Buffers doubled_;            ///< twice bufferSize_ across, colour only; 0 when refused
    bool doubledTried_ = false;  ///< made, or refused, for this bufferSize_
};

}  // namespace engine::render
