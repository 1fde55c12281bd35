#pragma once
// The lit world shader's GLSL. The fragment shader is compiled in variants: with the lamps
// (WORLD_LAMPS: point and spot lights, headlight projectors) or without, and with the sun's
// shadow map (WORLD_SUN_SHADOW) or without. A software renderer shades every line of a
// shader for every pixel, branches and empty loops included, so what a mesh does not need
// is left out of its program instead of skipped inside it.

namespace engine::render {

extern const char* const kWorldVertex;
extern const char* const kWorldFragment;  ///< after the variant's #define lines

}  // namespace engine::render
