#include "engine/render/GlQuadBatch.h"

#include <algorithm>
#include <cstdint>

#include <epoxy/gl.h>

namespace engine::render {
namespace {
/// The first growth makes room for this many quads: a HUD's worth of text and widgets.
constexpr std::size_t kFirstQuadCapacity = 256;
}  // namespace

GlQuadBatch::~GlQuadBatch() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

void GlQuadBatch::Init(std::initializer_list<int> attributeFloats) {
    floatsPerVertex_ = 0;
    for (int floats : attributeFloats) floatsPerVertex_ += static_cast<std::size_t>(floats);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const auto stride = static_cast<GLsizei>(floatsPerVertex_ * sizeof(float));
    GLuint attribute = 0;
    std::size_t offset = 0;
    for (int floats : attributeFloats) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute++, floats, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset * sizeof(float)));
        offset += static_cast<std::size_t>(floats);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBindVertexArray(0);
}

std::size_t GlQuadBatch::QuadCount() const {
    return vertices_.size() / (4 * floatsPerVertex_);
}

void GlQuadBatch::Upload() {
    const std::size_t quads = QuadCount();
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    if (quads > quadCapacity_) {
        quadCapacity_ = std::max(quads, std::max(quadCapacity_ * 2, kFirstQuadCapacity));
        std::vector<std::uint32_t> indices;
        indices.reserve(quadCapacity_ * 6);
        for (std::uint32_t q = 0; q < quadCapacity_; ++q) {
            const std::uint32_t b = q * 4;
            indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(quadCapacity_ * 4 * floatsPerVertex_ * sizeof(float)),
                     nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)),
                    vertices_.data());
}

void GlQuadBatch::DrawAndClear() {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(QuadCount() * 6), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    vertices_.clear();
}

}  // namespace engine::render
