#include "engine/render/GlRenderer.h"

#include <algorithm>
#include <chrono>

#include <epoxy/gl.h>
#include <glm/common.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/GlTexture.h"
#include "engine/render/PngWriter.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"

namespace engine::render {

namespace {

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// The window's size at the render scale, in whole pixels.
glm::ivec2 ScaledSize(glm::ivec2 window, int percent) {
    const glm::vec2 scaled = glm::vec2(window) * (static_cast<float>(percent) / 100.0f);
    return glm::max(glm::ivec2(glm::round(scaled)), glm::ivec2(1));
}

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::Create(const RenderOptions& options, std::string& error) {
    std::unique_ptr<GlRenderer> renderer(new GlRenderer());
    renderer->window_ =
        Window::Open({{options.width, options.height}, options.position, options.fullScreen},
                     options.title, error);
    if (!renderer->window_) return nullptr;
    if (!renderer->world_.Init() || !renderer->sky_.Init() || !renderer->sprites_.Init() ||
        !renderer->shadows_.Init() || !renderer->canvas_.Init()) {
        error = "The game's shaders do not build on this graphics driver (see the log)";
        return nullptr;
    }
    renderer->screenshotFile_ = options.screenshotFile;
    renderer->screenshotAt_ = options.screenshotAt;
    return renderer;
}

GlRenderer::~GlRenderer() = default;

void GlRenderer::BindViewTarget(const ViewPlan& view) const {
    if (view.target)
        glBindFramebuffer(GL_FRAMEBUFFER, GlTexture::Of(*view.target).framebuffer());
    else
        scene_.Bind();
}

void GlRenderer::DrawView(const ViewPlan& view) {
    BindViewTarget(view);
    // A target texture's view is drawn upside down, which turns the winding round.
    glFrontFace(view.target ? GL_CCW : GL_CW);
    glViewport(0, 0, view.size.x, view.size.y);
    const CameraClear clear = view.camera->clearFlags;
    if (clear == CameraClear::SolidColor) {
        const glm::vec4 c = view.camera->backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    world_.DrawOpaque(plan_, view);
    if (clear == CameraClear::Sky) sky_.Draw(plan_, view);
    world_.DrawTransparent(plan_, view);
    sprites_.DrawParticles(plan_, view);
}

bool GlRenderer::FirstWindowViewCoversAll() const {
    for (const ViewPlan& view : plan_.views) {
        if (!view.target) return view.camera->clearFlags != CameraClear::DepthOnly;
    }
    return false;
}

void GlRenderer::Render() {
    const double start = SteadySeconds();
    window_->Sync();
    const glm::ivec2 size = window_->drawableSize();
    Canvas& canvas = Canvas::Current();
    canvas.SetWindowSize(glm::vec2(size));
    canvas.SetVirtualSize(
        {Canvas::kVirtualHeight * static_cast<float>(size.x) / static_cast<float>(size.y),
         Canvas::kVirtualHeight});
    canvas.SetPixelDensity(window_->pixelDensity());

    scene_.Prepare(ScaledSize(size, scaler_.percent()), size,
                   QualitySettings::profile().msaaSamples);
    const glm::ivec2 sceneSize = scene_.sceneSize();
    planner_.Plan(plan_, sceneSize);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);

    shadows_.Draw(plan_);
    world_.BeginFrame(plan_, shadows_.depthTexture());

    // The world starts each frame at the horizon colour, unless the first camera drawing
    // into it covers every pixel anyway (its sky or its solid colour): a clear of the whole
    // buffer is a pass over every pixel of the window that a software renderer pays for.
    if (!FirstWindowViewCoversAll()) {
        scene_.Bind();
        glViewport(0, 0, sceneSize.x, sceneSize.y);
        const glm::vec3 horizon = plan_.atmosphere.skyHorizon;
        glClearColor(horizon.r, horizon.g, horizon.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    const Camera* main = Camera::main();
    const ViewPlan* mainView = nullptr;
    for (const ViewPlan& view : plan_.views) {
        DrawView(view);
        if (!view.target && view.camera == main) {
            mainView = &view;
            sprites_.ProbeFlares(plan_, view);
        }
    }
    glFrontFace(GL_CW);
    if (mainView) {
        scene_.Bind();
        glViewport(0, 0, sceneSize.x, sceneSize.y);
        sprites_.DrawFlares(plan_, *mainView);
    }
    scene_.Present();

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    if (canvas.DrawnIn(Time::frameCount())) canvas_.Draw(canvas);
    ScreenCapture::TakeIfRequested(size.x, size.y, [this] { return ReadWindowPixels(); });
    TakeScreenshotWhenDue();
    // Unpaced, the swap waits for the software renderer to finish the picture, so it is part
    // of the frame's work; a swap that waits for the display is not, so the picture is
    // finished before the clock is read.
    if (window_->vsync()) {
        glFinish();
        MeasureFrame(start);
        window_->Swap();
    } else {
        window_->Swap();
        MeasureFrame(start);
    }
}

void GlRenderer::MeasureFrame(double start) {
    const int target = Application::targetFrameRate();
    const double budget = 1.0 / (target > 0 ? target : 60);
    const double now = SteadySeconds();
    scaler_.AddFrame(now - start, now, budget);
}

std::vector<std::uint8_t> GlRenderer::ReadWindowPixels() const {
    const glm::ivec2 size = window_->drawableSize();
    const auto w = static_cast<size_t>(size.x), h = static_cast<size_t>(size.y);
    std::vector<std::uint8_t> bottomUp(w * h * 3);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> topDown(bottomUp.size());
    for (size_t row = 0; row < h; ++row) {
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>((h - 1 - row) * w * 3), w * 3,
                    topDown.begin() + static_cast<std::ptrdiff_t>(row * w * 3));
    }
    return topDown;
}

void GlRenderer::TakeScreenshotWhenDue() {
    if (screenshotFile_.empty() || screenshotTaken_ || Time::unscaledTime() < screenshotAt_) return;
    screenshotTaken_ = true;
    const glm::ivec2 size = window_->drawableSize();
    if (PngWriter::Write(screenshotFile_, size.x, size.y, ReadWindowPixels()))
        Log::Info("Screenshot written to " + screenshotFile_);
    Engine::Current().Quit();
}

}  // namespace engine::render
