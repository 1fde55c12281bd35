#include "engine/render/GlSceneTarget.h"

#include <algorithm>

#include <epoxy/gl.h>
#include <glm/common.hpp>

#include "engine/core/Log.h"
#include "engine/render/GlUpscalePass.h"

namespace engine::render {

GlSceneTarget::~GlSceneTarget() {
    ReleaseMultisampled();
    ReleaseScaled();
}

void GlSceneTarget::ReleaseMultisampled() {
    glDeleteFramebuffers(1, &msaaFramebuffer_);
    glDeleteRenderbuffers(1, &msaaColor_);
    glDeleteRenderbuffers(1, &msaaDepth_);
    msaaFramebuffer_ = msaaColor_ = msaaDepth_ = 0;
}

void GlSceneTarget::ReleaseScaled() {
    glDeleteFramebuffers(1, &scaledFramebuffer_);
    glDeleteTextures(1, &scaledColor_);
    glDeleteRenderbuffers(1, &scaledDepth_);
    scaledFramebuffer_ = scaledColor_ = scaledDepth_ = 0;
}

void GlSceneTarget::Prepare(glm::ivec2 sceneSize, glm::ivec2 windowSize, int samples) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    samples = std::min(samples, static_cast<int>(most));
    sceneSize_ = glm::min(sceneSize, windowSize);
    windowSize_ = windowSize;
    if (windowSize != bufferSize_) {
        ReleaseMultisampled();
        ReleaseScaled();
        samples_ = 0;
        bufferSize_ = windowSize;
    }
    if (samples != samples_) {
        ReleaseMultisampled();
        samples_ = samples;
        if (samples > 0) MakeMultisampled(samples);
    }
    if (scaled() && scaledFramebuffer_ == 0 && !scaledUnavailable_) MakeScaled();
    if (scaledFramebuffer_ == 0) sceneSize_ = windowSize;
}

void GlSceneTarget::MakeMultisampled(int samples) {
    glGenRenderbuffers(1, &msaaColor_);
    glBindRenderbuffer(GL_RENDERBUFFER, msaaColor_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, bufferSize_.x,
                                     bufferSize_.y);
    glGenRenderbuffers(1, &msaaDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, msaaDepth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, bufferSize_.x,
                                     bufferSize_.y);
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

void GlSceneTarget::MakeScaled() {
    glGenTextures(1, &scaledColor_);
    glBindTexture(GL_TEXTURE_2D, scaledColor_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bufferSize_.x, bufferSize_.y, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &scaledDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, scaledDepth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, bufferSize_.x, bufferSize_.y);
    glGenFramebuffers(1, &scaledFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, scaledFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, scaledColor_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, scaledDepth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Warning("The world cannot be drawn at a lower scale; drawing it at full scale");
        ReleaseScaled();
        scaledUnavailable_ = true;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlSceneTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, msaaFramebuffer_ ? msaaFramebuffer_ : scaledFramebuffer_);
}

void GlSceneTarget::Present(const GlUpscalePass& upscale) const {
    const glm::ivec2 s = sceneSize_;
    const unsigned resolved = scaled() ? scaledFramebuffer_ : 0;
    if (msaaFramebuffer_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFramebuffer_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
        glBlitFramebuffer(0, 0, s.x, s.y, 0, 0, s.x, s.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (resolved) upscale.Draw(scaledColor_, s, bufferSize_, windowSize_);
}

}  // namespace engine::render
