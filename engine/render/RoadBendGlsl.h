#pragma once
// The road's bend as one GLSL function, so that everything drawn in the world bends alike:
// the road, the traffic, the scenery, the particles and, through Bend::Apply, which computes
// the same on the CPU, the sun flare and the culling. A pass puts it before its vertex shader's
// source and calls RoadBend on view-space positions.
//
// The road is straight in the world; only its drawing bends: a point moves by "_QOffset"
// times the square of its depth over "_Dist" (no bend while "_Dist" is 0 or below).

namespace engine::render {

inline constexpr const char* kRoadBendGlsl = R"(
uniform vec4 _QOffset;
uniform float _Dist;
vec3 RoadBend(vec3 viewPosition) {
    if (_Dist <= 0.0)
        return viewPosition;
    float k = viewPosition.z / _Dist;
    return viewPosition + _QOffset.xyz * (k * k);
}
)";

}  // namespace engine::render
