#pragma once
// The lit world shader's GLSL, compiled in variants by the #define lines put before both
// stages: with the lamps (WORLD_LAMPS: point and spot lights, headlight projectors) or
// without, with the sun's shadow map (WORLD_SUN_SHADOW) or without, with a texture
// (WORLD_TEXTURE) or with vertex colours alone. A software renderer shades every line of a
// shader for every pixel, branches and empty loops included, so what a mesh does not need is
// left out of its program instead of skipped inside it. Without lamps and shadow map the sun
// and ambient light are worked out per vertex.

namespace engine::render {

extern const char* const kWorldVertex;    ///< after the variant's #define lines
extern const char* const kWorldFragment;  ///< after the same #define lines

}  // namespace engine::render
