#include "engine/render/GlTexture.h"

#include <utility>

#include <epoxy/gl.h>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"

namespace engine::render {

const GlTexture& GlTexture::Of(const Texture& texture) {
    GpuSlot& slot = texture.gpu;
    if (slot.resource && slot.context == Window::LiveContext())
        return static_cast<const GlTexture&>(*slot.resource);

    auto gl = std::make_unique<GlTexture>();
    gl->context_ = Window::LiveContext();
    glGenTextures(1, &gl->texture_);
    glBindTexture(GL_TEXTURE_2D, gl->texture_);
    const GLint filter = texture.smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    if (texture.isRenderTarget()) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        glGenRenderbuffers(1, &gl->depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, gl->depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, texture.width(),
                              texture.height());
        glGenFramebuffers(1, &gl->framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, gl->framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gl->texture_,
                               0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, gl->depth_);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            Log::Error("A camera's target texture cannot be drawn into");
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        texture.smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, texture.pixels().data());
        if (texture.smooth) glGenerateMipmap(GL_TEXTURE_2D);
    }
    slot.resource = std::move(gl);
    slot.context = Window::LiveContext();
    return static_cast<const GlTexture&>(*slot.resource);
}

GlTexture GlTexture::FromAlpha(int width, int height, const std::vector<std::uint8_t>& pixels) {
    GlTexture gl;
    gl.context_ = Window::LiveContext();
    glGenTextures(1, &gl.texture_);
    glBindTexture(GL_TEXTURE_2D, gl.texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE,
                 pixels.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return gl;
}

GlTexture::GlTexture(GlTexture&& other) noexcept {
    *this = std::move(other);
}

GlTexture& GlTexture::operator=(GlTexture&& other) noexcept {
    if (this != &other) {
        Release();
        texture_ = std::exchange(other.texture_, 0);
        framebuffer_ = std::exchange(other.framebuffer_, 0);
        depth_ = std::exchange(other.depth_, 0);
        context_ = other.context_;
    }
    return *this;
}

GlTexture::~GlTexture() {
    Release();
}

void GlTexture::Release() {
    // A copy from a context already closed went with it.
    if (context_ != Window::LiveContext() || context_ == 0) return;
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &depth_);
    glDeleteTextures(1, &texture_);
    texture_ = framebuffer_ = depth_ = 0;
}

}  // namespace engine::render
