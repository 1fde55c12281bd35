#include "engine/render/GlSkyPass.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

namespace engine::render {
namespace {

// One triangle that covers the screen, made from the vertex index alone. The view
// direction through a point of the far plane is linear in its screen position (a
// perspective's w there is the same everywhere), so it is worked out at the corners and
// interpolated rather than for each pixel.
constexpr const char* kVertex = R"(
uniform mat4 uClipToWorld;
out vec3 vDirection;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 far = uClipToWorld * vec4(p, 1.0, 1.0);
    vDirection = far.xyz / far.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Powers by repeated squaring: a software renderer's pow() costs several times as much.
constexpr const char* kFragment = R"(
in vec3 vDirection;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uToSun;
uniform vec3 uSunColor;
out vec4 fragColor;
void main() {
    vec3 dir = normalize(vDirection);
    // Most of the change happens in the first few degrees above the horizon, as in a
    // clear sky; the top colour is reached well before straight up.
    float up = 1.0 - max(dir.y, 0.0);
    float up2 = up * up;
    vec3 color = mix(uHorizon, uTop, 1.0 - up2 * up2);
    float s = max(dot(dir, uToSun), 0.0);
    float s4 = s * s;
    s4 *= s4;
    float s8 = s4 * s4;
    float s12 = s8 * s4;      // the wide glow
    float s64 = s8 * s8;
    s64 *= s64;
    s64 *= s64;
    float s512 = s64 * s64;
    s512 *= s512;
    s512 *= s512;             // s^512
    float s600 = s512 * s64 * s12 * s12;  // 512 + 64 + 24: the sun's disc
    color += uSunColor * (s600 * 0.8 + s12 * 0.12);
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
