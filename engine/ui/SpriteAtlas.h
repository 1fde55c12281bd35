#pragma once
// The sprites widgets draw, built by code: each is a shape given as a coverage function,
// rasterised white (with the coverage as alpha, smoothed edges) into one shared texture,
// so a widget's colour paints it. The game adds its icons at start-up and builds once.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Texture.h"

namespace engine::ui {

struct SpriteFrame {
    const render::Texture* texture = nullptr;
    glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};  ///< u0, v0 (top left), u1, v1 (bottom right)
};

class SpriteAtlas {
  public:
    /// How much of the point p (0..1 across and down the sprite's cell) the shape covers, 0..1.
    /// Build rasterises the shapes side by side on threads of their own: a shape is a pure
    /// function of p.
    using Shape = std::function<float(glm::vec2 p)>;

    /// The atlas sprites draw from (one per process, like the canvas).
    static SpriteAtlas& Current();

    /// Adds (or replaces) a shape rasterised at pixels size; takes effect at Build.
    void AddShape(std::string name, glm::ivec2 pixels, Shape shape);
    /// A shape of that name has been added (built or not).
    bool Has(std::string_view name) const { return entries_.contains(name); }
    /// "circle", "rounded" (a rect with round corners), "arrow" (pointing right).
    void AddStandardShapes();
    /// Packs every shape into a fresh texture, rasterising those added since the last build;
    /// earlier frames stop being valid.
    void Build();
    /// Every shape added has been packed by a Build: a panel made later from shapes already
    /// there needs no build of its own.
    bool IsBuilt() const;

    /// The sprite of that name, or nullptr (a missing name is logged once).
    const SpriteFrame* Find(std::string_view name) const;

  private:
    struct Entry {
        glm::ivec2 pixels;
        Shape shape;
        SpriteFrame frame;
        /// The shape rasterised, kept until it is replaced: a scene that builds the atlas
        /// again for a few new sprites redraws only those.
        std::vector<std::uint32_t> cell;
    };
    static std::vector<std::uint32_t> Rasterise(const Entry& entry);
    std::map<std::string, Entry, std::less<>> entries_;
    std::shared_ptr<render::Texture> texture_;
    mutable std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace engine::ui
