#pragma once
// Quads drawn in batches from a stream of float vertices, four corners a quad: the vertex
// array, a vertex buffer that grows to the largest batch so far and an index buffer of two
// triangles a quad to match. The canvas and the sprite passes draw through one each. Needs a
// current GL context.

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace engine::render {

class GlQuadBatch {
  public:
    GlQuadBatch() = default;
    GlQuadBatch(const GlQuadBatch&) = delete;
    GlQuadBatch& operator=(const GlQuadBatch&) = delete;
    ~GlQuadBatch();

    /// Makes the GL objects; vertex attributes 0, 1, ... take these many floats each.
    void Init(std::initializer_list<int> attributeFloats);

    /// The batch's vertices, attribute by attribute, to append quads to.
    std::vector<float>& vertices() { return vertices_; }
    bool empty() const { return vertices_.empty(); }
    /// Binds the vertex array and uploads the batch into it.
    void Upload();
    /// Draws the uploaded batch and starts a new one.
    void DrawAndClear();

  private:
    std::size_t QuadCount() const;

    unsigned vao_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    std::size_t floatsPerVertex_ = 0;
    std::size_t quadCapacity_ = 0;
    std::vector<float> vertices_;
};

}  // namespace engine::render
