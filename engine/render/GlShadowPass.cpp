#include "engine/render/GlShadowPass.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/GlMesh.h"
#include "engine/render/Mesh.h"

namespace engine::render {
namespace {

constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uWorldToShadow;
void main() {
    gl_Position = uWorldToShadow * (uModel * vec4(aPosition, 1.0));
}
)";

constexpr const char* kFragment = R"(
void main() {
}
)";

}  // namespace

GlShadowPass::~GlShadowPass() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &depth_);
}

bool GlShadowPass::Init() {
    if (!program_.Build("shadow", kVertex, kFragment)) return false;
    model_ = program_.Uniform("uModel");
    worldToShadow_ = program_.Uniform("uWorldToShadow");
    glGenTextures(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    Allocate(1);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    const GLenum noColor = GL_NONE;
    glDrawBuffers(1, &noColor);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

void GlShadowPass::Allocate(int size) {
    size_ = size;
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
}

void GlShadowPass::Draw(const FramePlan& plan) {
    const SunShadow& shadow = plan.shadow;
    if (!shadow.enabled) return;
    if (size_ != SunShadow::kMapSize) Allocate(SunShadow::kMapSize);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
    glClear(GL_DEPTH_BUFFER_BIT);
    glUseProgram(program_.id());
    glUniformMatrix4fv(worldToShadow_, 1, GL_FALSE, glm::value_ptr(shadow.worldToShadow));
    // Slope-scaled offset keeps lit faces from shadowing themselves (acne).
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    // Both sides cast, so the open road strips and single faces throw shadows too.
    glDisable(GL_CULL_FACE);
    const ViewPlan& casters = plan.views[static_cast<size_t>(shadow.casterView)];
    for (std::uint32_t i = 0; i < casters.opaqueCount; ++i) {
        const DrawItem& item = plan.draws[casters.firstDraw + i];
        const SubMesh range = item.mesh->subMesh(item.subMesh);
        glUniformMatrix4fv(model_, 1, GL_FALSE, glm::value_ptr(item.model));
        glBindVertexArray(GlMesh::Of(*item.mesh).vertexArray());
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(range.firstIndex * sizeof(std::uint32_t)));
    }
    glBindVertexArray(0);
    glEnable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine::render
