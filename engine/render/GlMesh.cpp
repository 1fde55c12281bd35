#include "engine/render/GlMesh.h"

#include <vector>

#include <epoxy/gl.h>

#include "engine/render/Mesh.h"
#include "engine/render/Window.h"

namespace engine::render {
namespace {
constexpr int kFloatsPerVertex = 12;
}

const GlMesh& GlMesh::Of(const Mesh& mesh) {
    GpuSlot& slot = mesh.gpu;
    if (slot.resource && slot.context == Window::LiveContext() &&
        slot.uploadedVersion == mesh.version())
        return static_cast<const GlMesh&>(*slot.resource);

    auto gl = std::make_unique<GlMesh>();
    gl->context_ = Window::LiveContext();
    std::vector<float> data;
    data.reserve(static_cast<size_t>(mesh.vertexCount() * kFloatsPerVertex));
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        const glm::vec3 n = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0);
        const glm::vec4 c = i < mesh.colors.size() ? mesh.colors[i] : glm::vec4(1.0f);
        const glm::vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0.0f);
        const glm::vec3& p = mesh.positions[i];
        data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a, uv.x, uv.y});
    }
    glGenVertexArrays(1, &gl->vao_);
    glGenBuffers(1, &gl->vertices_);
    glGenBuffers(1, &gl->indices_);
    glBindVertexArray(gl->vao_);
    glBindBuffer(GL_ARRAY_BUFFER, gl->vertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gl->indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    constexpr GLsizei stride = kFloatsPerVertex * sizeof(float);
    const int sizes[] = {3, 3, 4, 2};
    size_t offset = 0;
    for (GLuint attribute = 0; attribute < 4; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, sizes[attribute], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset * sizeof(float)));
        offset += static_cast<size_t>(sizes[attribute]);
    }
    glBindVertexArray(0);

    slot.resource = std::move(gl);
    slot.context = Window::LiveContext();
    slot.uploadedVersion = mesh.version();
    return static_cast<const GlMesh&>(*slot.resource);
}

GlMesh::~GlMesh() {
    // A copy from a context already closed went with it.
    if (context_ != Window::LiveContext()) return;
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vertices_);
    glDeleteBuffers(1, &indices_);
}

}  // namespace engine::render
