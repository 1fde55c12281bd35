#pragma once
// The windowed renderer. Each frame: follow the window's size, plan the frame, draw the
// sun's shadow map (top quality level), draw every enabled camera in depth order (into its target
// texture, or into the scene target: the window's world at the render scale, 4x multisampled at
// the top quality level), the lens flares of the main camera, scale the world up to the window,
// then draw the canvas over it at the window's full resolution; take the screenshot when due;
// present. A camera's view draws its opaque meshes nearest first, then the sky only where they
// left the depth buffer clear, then glass and particles, so no pixel is shaded for sky that a
// mesh covers. GL state it relies on between passes: depth test on, back faces culled, front
// faces clockwise (the engine's winding), blending off.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Systems.h"
#include "engine/render/FramePlan.h"
#include "engine/render/FramePlanner.h"
#include "engine/render/GlCanvasPass.h"
#include "engine/render/GlSceneTarget.h"
#include "engine/render/GlShadowPass.h"
#include "engine/render/GlSkyPass.h"
#include "engine/render/GlSpritePass.h"
#include "engine/render/GlWorldPass.h"
#include "engine/render/RenderSetup.h"
#include "engine/render/ResolutionScaler.h"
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
    /// The percentage of the window's width and height the world is drawn at now.
    int renderScale() const { return scaler_.percent(); }
    /// The world shader's program, for reading back what it was given.
    unsigned worldProgramId() const { return world_.programId(); }
    /// The window's current picture as RGB bytes, top row first.
    std::vector<std::uint8_t> ReadWindowPixels() const;

  private:
    GlRenderer() = default;
    /// Clears as the camera asks and draws its meshes, sky and particles.
    void DrawView(const ViewPlan& view);
    void BindViewTarget(const ViewPlan& view) const;
    /// Whether the first camera drawing into the window clears every pixel of it itself.
    bool FirstWindowViewCoversAll() const;
    /// Tells the scaler how long this frame's drawing took, from start (a steady clock's
    /// seconds) until the picture is done.
    void MeasureFrame(double start);
    void TakeScreenshotWhenDue();

    // The window goes last: every pass below frees its GL objects in its context.
    std::unique_ptr<Window> window_;
    GlWorldPass world_;
    GlSkyPass sky_;
    GlSpritePass sprites_;
    GlCanvasPass canvas_;
    GlShadowPass shadows_;
    GlSceneTarget scene_;
    FramePlanner planner_;
    FramePlan plan_;
    ResolutionScaler scaler_;

    std::string screenshotFile_;
    float screenshotAt_ = 0.0f;
    bool screenshotTaken_ = false;
};

}  // namespace engine::render
