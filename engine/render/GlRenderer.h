#pragma once
// The windowed renderer. Each frame: follow the window's size, plan the frame, draw the
// sun's shadow map (top quality level), draw every enabled camera in depth order (into its target
// texture or the window, 4x multisampled at the top quality level), the lens flares of the main
// camera, then the canvas; take the screenshot when due; present. GL state it relies on between
// passes: depth test on, back faces culled, front faces clockwise (the engine's winding), blending
// off.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Systems.h"
#include "engine/render/FramePlan.h"
#include "engine/render/FramePlanner.h"
#include "engine/render/GlCanvasPass.h"
#include "engine/render/GlShadowPass.h"
#include "engine/render/GlSkyPass.h"
#include "engine/render/GlSpritePass.h"
#include "engine/render/GlWorldPass.h"
#include "engine/render/RenderSetup.h"
#include "engine/render/Window.h"

namespace engine::render {

class GlRenderer final : public RenderSystem {
  public:
    /// Opens the window and builds the shaders; nullptr with the reason in error.
    static std::unique_ptr<GlRenderer> Create(const RenderOptions& options, std::string& error);
    ~GlRenderer() override;

    void Render() override;

    Window& window() { return *window_; }
    const FramePlan& lastFrame() const { return plan_; }
    /// The world shader's program, for reading back what it was given.
    unsigned worldProgramId() const { return world_.programId(); }
    /// The window's current picture as RGB bytes, top row first.
    std::vector<std::uint8_t> ReadWindowPixels() const;

  private:
    GlRenderer() = default;
    void PrepareMultisampling(glm::ivec2 size);
    /// Clears as the camera asks and draws its meshes and particles.
    void DrawView(const ViewPlan& view);
    void BindWindowTarget() const;
    void ResolveMultisampling(glm::ivec2 size) const;
    void TakeScreenshotWhenDue();

    // The window goes last: every pass below frees its GL objects in its context.
    std::unique_ptr<Window> window_;
    GlWorldPass world_;
    GlSkyPass sky_;
    GlSpritePass sprites_;
    GlCanvasPass canvas_;
    GlShadowPass shadows_;
    FramePlanner planner_;
    FramePlan plan_;

    unsigned msaaFramebuffer_ = 0, msaaColor_ = 0, msaaDepth_ = 0;
    int msaaSamples_ = 0;
    glm::ivec2 msaaSize_{0};

    std::string screenshotFile_;
    float screenshotAt_ = 0.0f;
    bool screenshotTaken_ = false;
};

}  // namespace engine::render
