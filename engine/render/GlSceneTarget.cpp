#include "engine/render/GlSceneTarget.h"

#include <algorithm>

#include <epoxy/gl.h>
#include <glm/common.hpp>

#include "engine/core/Log.h"

namespace engine::render {

GlSceneTarget::~GlSceneTarget() {
    Release(multisampled_);
    Release(offScreen_);
    Release(doubled_);
}

bool GlSceneTarget::Make(Buffers& b, glm::ivec2 size, int samples, bool depth) {
    glGenRenderbuffers(1, &b.color);
    glBindRenderbuffer(GL_RENDERBUFFER, b.color);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
    if (depth) {
        glGenRenderbuffers(1, &b.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, b.depth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, size.x,
                                         size.y);
    }
    glGenFramebuffers(1, &b.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, b.framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, b.color);
    if (depth)
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, b.depth);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) Release(b);
    return complete;
}

void GlSceneTarget::Release(Buffers& b) {
    glDeleteFramebuffers(1, &b.framebuffer);
    glDeleteRenderbuffers(1, &b.color);
    glDeleteRenderbuffers(1, &b.depth);
    b = Buffers{};
}

void GlSceneTarget::Prepare(glm::ivec2 sceneSize, glm::ivec2 windowSize, int samples) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    samples = std::min(samples, static_cast<int>(most));
    sceneSize_ = glm::min(sceneSize, windowSize);
    windowSize_ = windowSize;
    if (windowSize != bufferSize_) {
        Release(multisampled_);
        Release(offScreen_);
        Release(doubled_);
        doubledTried_ = false;
        samples_ = 0;
        bufferSize_ = windowSize;
    }
    if (samples != samples_) {
        Release(multisampled_);
        samples_ = samples;
        if (samples > 0 && !Make(multisampled_, bufferSize_, samples, true))
            Log::Warning("Multisampling is not available; drawing without it");
    }
    if (offScreen_.framebuffer == 0 && !offScreenUnavailable_ &&
        !Make(offScreen_, bufferSize_, 0, true)) {
        Log::Error(
            "The world cannot be drawn off screen; it is drawn straight into the window, "
            "which has no depth buffer, at full scale");
        offScreenUnavailable_ = true;
    }
    // Without the doubled buffer (too large for the driver) the scale-up is a plain bilinear
    // one.
    if (scaled() && offScreen_.framebuffer && doubled_.framebuffer == 0 && !doubledTried_) {
        doubledTried_ = true;
        Make(doubled_, bufferSize_ * 2, 0, false);
    }
    if (offScreen_.framebuffer == 0) sceneSize_ = windowSize;
}

void GlSceneTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled_.framebuffer ? multisampled_.framebuffer
                                                                : offScreen_.framebuffer);
}

void GlSceneTarget::Present() const {
    const glm::ivec2 s = sceneSize_, w = windowSize_;
    // At full scale the samples resolve straight into the window.
    const unsigned picture = scaled() || !multisampled_.framebuffer ? offScreen_.framebuffer : 0;
    if (multisampled_.framebuffer) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, picture);
        glBlitFramebuffer(0, 0, s.x, s.y, 0, 0, s.x, s.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    if (picture) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, picture);
        if (s == w || s * 2 == w) {
            // At full scale a copy, at exactly half the size the doubling alone is the whole
            // scale-up.
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
            glBlitFramebuffer(0, 0, s.x, s.y, 0, 0, w.x, w.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        } else if (doubled_.framebuffer) {
            const glm::ivec2 d = s * 2;
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, doubled_.framebuffer);
            glBlitFramebuffer(0, 0, s.x, s.y, 0, 0, d.x, d.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, doubled_.framebuffer);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
            glBlitFramebuffer(0, 0, d.x, d.y, 0, 0, w.x, w.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        } else {
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
            glBlitFramebuffer(0, 0, s.x, s.y, 0, 0, w.x, w.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine::render
