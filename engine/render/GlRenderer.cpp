#include "engine/render/GlRenderer.h"

#include <algorithm>

#include <epoxy/gl.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/GlTexture.h"
#include "engine/render/PngWriter.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"

namespace engine::render {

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

GlRenderer::~GlRenderer() {
    if (!window_) return;
    glDeleteFramebuffers(1, &msaaFramebuffer_);
    glDeleteRenderbuffers(1, &msaaColor_);
    glDeleteRenderbuffers(1, &msaaDepth_);
}

void GlRenderer::PrepareMultisampling(glm::ivec2 size) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    const int samples = std::min(QualitySettings::profile().msaaSamples, static_cast<int>(most));
    if (samples == msaaSamples_ && (samples == 0 || size == msaaSize_)) return;
    glDeleteFramebuffers(1, &msaaFramebuffer_);
    glDeleteRenderbuffers(1, &msaaColor_);
    glDeleteRenderbuffers(1, &msaaDepth_);
    msaaFramebuffer_ = msaaColor_ = msaaDepth_ = 0;
    msaaSamples_ = samples;
    msaaSize_ = size;
    if (samples == 0) return;
    glGenRenderbuffers(1, &msaaColor_);
    glBindRenderbuffer(GL_RENDERBUFFER, msaaColor_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
    glGenRenderbuffers(1, &msaaDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, msaaDepth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x,
                                     size.y);
    glGenFramebuffers(1, &msaaFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, msaaFramebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaaColor_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msaaDepth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Warning("Multisampling is not available; drawing without it");
        glDeleteFramebuffers(1, &msaaFramebuffer_);
        msaaFramebuffer_ = 0;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderer::BindWindowTarget() const {
    glBindFramebuffer(GL_FRAMEBUFFER, msaaFramebuffer_);
}

void GlRenderer::ResolveMultisampling(glm::ivec2 size) const {
    if (msaaFramebuffer_ == 0) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderer::DrawView(const ViewPlan& view) {
    if (view.target)
        glBindFramebuffer(GL_FRAMEBUFFER, GlTexture::Of(*view.target).framebuffer());
    else
        BindWindowTarget();
    // A target texture's view is drawn upside down, which turns the winding round.
    glFrontFace(view.target ? GL_CCW : GL_CW);
    glViewport(0, 0, view.size.x, view.size.y);
    switch (view.camera->clearFlags) {
        case CameraClear::Sky:
            glClear(GL_DEPTH_BUFFER_BIT);
            sky_.Draw(plan_, view);
            break;
        case CameraClear::SolidColor: {
            const glm::vec4 c = view.camera->backgroundColor;
            glClearColor(c.r, c.g, c.b, c.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClear::DepthOnly:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
    }
    world_.Draw(plan_, view);
    sprites_.DrawParticles(plan_, view);
}

void GlRenderer::Render() {
    window_->Sync();
    const glm::ivec2 size = window_->drawableSize();
    Canvas& canvas = Canvas::Current();
    canvas.SetWindowSize(glm::vec2(size));
    canvas.SetVirtualSize(
        {Canvas::kVirtualHeight * static_cast<float>(size.x) / static_cast<float>(size.y),
         Canvas::kVirtualHeight});
    canvas.SetPixelDensity(window_->pixelDensity());

    planner_.Plan(plan_, size);
    PrepareMultisampling(size);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);

    shadows_.Draw(plan_);
    world_.BeginFrame(plan_, shadows_.depthTexture());

    // The window starts each frame at the horizon colour, whatever the cameras clear.
    BindWindowTarget();
    glViewport(0, 0, size.x, size.y);
    const glm::vec3 horizon = plan_.atmosphere.skyHorizon;
    glClearColor(horizon.r, horizon.g, horizon.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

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
        BindWindowTarget();
        glViewport(0, 0, size.x, size.y);
        sprites_.DrawFlares(plan_, *mainView);
    }
    ResolveMultisampling(size);

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    canvas_.Draw(canvas);
    ScreenCapture::TakeIfRequested(size.x, size.y, [this] { return ReadWindowPixels(); });
    TakeScreenshotWhenDue();
    window_->Swap();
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
