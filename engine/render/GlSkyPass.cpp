#include "engine/render/GlSkyPass.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

namespace engine::render {
namespace {

// One triangle that covers the screen, made from the vertex index alone.
constexpr const char* kVertex = R"(
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

constexpr const char* kFragment = R"(
in vec2 vNdc;
uniform mat4 uClipToWorld;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uToSun;
uniform vec3 uSunColor;
out vec4 fragColor;
void main() {
    vec4 p = uClipToWorld * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(p.xyz / p.w);
    // Most of the change happens in the first few degrees above the horizon, as in a
    // clear sky; the top colour is reached well before straight up.
    float up = 1.0 - max(dir.y, 0.0);
    vec3 color = mix(uHorizon, uTop, 1.0 - up * up * up * up);
    float sun = max(dot(dir, uToSun), 0.0);
    color += uSunColor * (pow(sun, 600.0) * 0.8 + pow(sun, 12.0) * 0.12);
    fragColor = vec4(color, 1.0);
}
)";

}  // namespace

GlSkyPass::~GlSkyPass() {
    glDeleteVertexArrays(1, &vao_);
}

bool GlSkyPass::Init() {
    if (!program_.Build("sky", kVertex, kFragment)) return false;
    clipToWorld_ = program_.Uniform("uClipToWorld");
    top_ = program_.Uniform("uTop");
    horizon_ = program_.Uniform("uHorizon");
    toSun_ = program_.Uniform("uToSun");
    sunColor_ = program_.Uniform("uSunColor");
    glGenVertexArrays(1, &vao_);
    return true;
}

void GlSkyPass::Draw(const FramePlan& plan, const ViewPlan& view) {
    // Directions only: the view's rotation without its position.
    const glm::mat4 rotation(glm::mat3(view.view));
    const glm::mat4 clipToWorld = glm::inverse(view.projection * rotation);
    glUseProgram(program_.id());
    glUniformMatrix4fv(clipToWorld_, 1, GL_FALSE, glm::value_ptr(clipToWorld));
    glUniform3fv(top_, 1, glm::value_ptr(plan.atmosphere.skyTop));
    glUniform3fv(horizon_, 1, glm::value_ptr(plan.atmosphere.skyHorizon));
    glUniform3fv(toSun_, 1, glm::value_ptr(plan.lighting.toSun));
    glUniform3fv(sunColor_, 1, glm::value_ptr(plan.lighting.sunColor));
    // The covering triangle winds counter-clockwise, the world's back-face order. It lies
    // on the far plane and is depth tested: drawn after the opaque meshes, it fills only
    // the pixels they left clear.
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
}

}  // namespace engine::render
