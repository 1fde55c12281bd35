#include "engine/render/GlWorldShader.h"

namespace engine::render {

const char* const kWorldVertex = R"(
#if defined(WORLD_LAMPS) || defined(WORLD_SUN_SHADOW)
#define WORLD_PIXEL_LIGHT
#endif
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uView;
uniform mat4 uProjection;
uniform vec4 _Color;
out vec4 vColor;
out float vDistance;
#ifdef WORLD_PIXEL_LIGHT
out vec3 vWorld;
out vec3 vNormal;
#else
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
out vec3 vLight;
#endif
#ifdef WORLD_TEXTURE
uniform vec4 uUvTransform;
out vec2 vUv;
#endif
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec4 viewPos = vec4(RoadBend((uView * world).xyz), 1.0);
    vColor = aColor * _Color;
    vDistance = length(viewPos.xyz);
#ifdef WORLD_PIXEL_LIGHT
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
#else
    // The meshes are flat shaded (a face's vertices share its normal), so the sun and the
    // ambient light come out the same per vertex as per pixel, for a fraction of the work.
    vec3 n = normalize(uNormalMatrix * aNormal);
    vLight = uAmbient + uSunColor * max(dot(n, uToSun), 0.0);
#endif
#ifdef WORLD_TEXTURE
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif
    gl_Position = uProjection * viewPos;
}
)";

const char* const kWorldFragment = R"(
#if defined(WORLD_LAMPS) || defined(WORLD_SUN_SHADOW)
#define WORLD_PIXEL_LIGHT
#endif
in vec4 vColor;
in float vDistance;
uniform vec4 _EmissionColor;
uniform vec3 uFogColor;
uniform vec2 uFog;  // distance to fog: scale and offset, before clamping to 0..1
out vec4 fragColor;
#ifdef WORLD_TEXTURE
uniform sampler2D _MainTex;
in vec2 vUv;
#endif
#ifdef WORLD_PIXEL_LIGHT
in vec3 vWorld;
in vec3 vNormal;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
#ifdef WORLD_LAMPS
uniform int uLightCount;
uniform vec3 uLightPosition[4];
uniform vec3 uLightColor[4];
uniform vec3 uLightDirection[4];
uniform vec3 uLightShape[4];  // range, cos outer, cos inner
uniform int uProjectorCount;
uniform mat4 uProjectorMatrix[2];
uniform vec4 uProjectorShape[2];  // tan half x, tan half y, near, far
uniform vec3 uProjectorColor[2];
#endif
#ifdef WORLD_SUN_SHADOW
uniform sampler2DShadow uShadowMap;
uniform mat4 uWorldToShadow;
// How much of the sun reaches this point: four filtered taps of the shadow map, fading to
// full sun towards the map's edge so its end is no line across the road.
float SunVisible(vec3 n) {
    // Looked up a texel out along the normal, so a face does not shadow itself.
    vec4 p = uWorldToShadow * vec4(vWorld + n * 0.15, 1.0);
    vec3 s = p.xyz * 0.5 + 0.5;
    if (any(lessThan(s, vec3(0.0))) || any(greaterThan(s, vec3(1.0))))
        return 1.0;
    float lit = textureOffset(uShadowMap, s, ivec2(-1, -1)) +
                textureOffset(uShadowMap, s, ivec2(1, -1)) +
                textureOffset(uShadowMap, s, ivec2(-1, 1)) +
                textureOffset(uShadowMap, s, ivec2(1, 1));
    vec2 edge = abs(s.xy * 2.0 - 1.0);
    return mix(lit * 0.25, 1.0, smoothstep(0.8, 1.0, max(edge.x, edge.y)));
}
#endif
#else
in vec3 vLight;
#endif
void main() {
    vec4 base = vColor;
#ifdef WORLD_TEXTURE
    base *= texture(_MainTex, vUv);
#endif
#ifdef WORLD_PIXEL_LIGHT
    vec3 n = normalize(vNormal);
    float facing = max(dot(n, uToSun), 0.0);
#ifdef WORLD_SUN_SHADOW
    vec3 light = uAmbient + uSunColor * facing * (facing > 0.0 ? SunVisible(n) : 1.0);
#else
    vec3 light = uAmbient + uSunColor * facing;
#endif
#ifdef WORLD_LAMPS
    for (int i = 0; i < uLightCount; ++i) {
        vec3 d = uLightPosition[i] - vWorld;
        float dist = length(d);
        vec3 l = d / max(dist, 0.0001);
        float fall = clamp(1.0 - dist / uLightShape[i].x, 0.0, 1.0);
        fall *= fall;
        if (uLightShape[i].y > -1.5)
            fall *= smoothstep(uLightShape[i].y, uLightShape[i].z, dot(-l, uLightDirection[i]));
        light += uLightColor[i] * fall * max(dot(n, l), 0.0);
    }
    for (int i = 0; i < uProjectorCount; ++i) {
        vec4 p = uProjectorMatrix[i] * vec4(vWorld, 1.0);
        vec4 shape = uProjectorShape[i];
        if (p.z > shape.z && p.z < shape.w) {
            vec2 s = abs(p.xy / (p.z * shape.xy));
            float beam = (1.0 - smoothstep(0.55, 1.0, s.x)) * (1.0 - smoothstep(0.55, 1.0, s.y));
            float fade = 1.0 - p.z / shape.w;
            vec3 toLamp = normalize(-(transpose(mat3(uProjectorMatrix[i])) * p.xyz));
            light += uProjectorColor[i] * beam * fade * max(dot(n, toLamp), 0.0);
        }
    }
#endif
#else
    vec3 light = vLight;
#endif
    vec3 color = base.rgb * light + _EmissionColor.rgb;
    float fog = clamp(vDistance * uFog.x + uFog.y, 0.0, 1.0);
    fragColor = vec4(mix(color, uFogColor, fog), base.a);
}
)";

}  // namespace engine::render
