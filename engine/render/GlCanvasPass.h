#pragma once
// Draws the canvas over the frame: rectangles (plain or textured) and text, in command
// order, scaled from virtual pixels to the window. Text comes from signed-distance-field
// atlases of the two fonts, baked once when the pass starts.

#include <array>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/GlProgram.h"
#include "engine/render/GlQuadBatch.h"
#include "engine/render/GlTexture.h"

namespace engine::render {

class Canvas;

class GlCanvasPass {
  public:
    GlCanvasPass() = default;
    GlCanvasPass(const GlCanvasPass&) = delete;
    GlCanvasPass& operator=(const GlCanvasPass&) = delete;
    ~GlCanvasPass();

    bool Init();
    void Draw(const Canvas& canvas);

  private:
    /// What a quad is filled with; each kind is drawn by its own program.
    enum class QuadKind { Solid, Image, Text };

    /// rotation: degrees about the quad's centre, clockwise on screen (y runs down).
    void AddQuad(glm::vec2 min, glm::vec2 max, glm::vec4 uv, float rotation = 0.0f);
    /// The quads from here on are of this kind, texture and colour; a change draws those
    /// before.
    void Use(QuadKind kind, unsigned texture, glm::vec4 color);
    void Flush();

    std::array<GlProgram, 3> programs_;  ///< by QuadKind
    std::array<int, 3> virtualSizes_{-1, -1, -1};
    std::array<int, 3> colors_{-1, -1, -1};
    unsigned sampler_ = 0;  ///< for images and text: bilinear, no mipmaps
    GlQuadBatch quads_;
    QuadKind boundKind_ = QuadKind::Solid;
    unsigned boundTexture_ = 0;
    glm::vec4 boundColor_{1.0f};
    std::array<GlTexture, 2> atlasTextures_;  ///< regular, bold
};

}  // namespace engine::render
