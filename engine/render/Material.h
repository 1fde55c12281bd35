#pragma once
// How a surface is drawn: colour properties by name ("_Color" multiplies the vertex
// colours, "_EmissionColor" is added unlit), float properties by name, and a main
// texture. Materials are shared between renderers; a renderer that changes its own takes
// a copy named "<name> (Instance)", which is the name the game's lookups expect.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine::render {

class Texture;

class Material {
  public:
    explicit Material(std::string name, glm::vec4 color = glm::vec4(1.0f));

    /// A copy of shared, named "<shared.name> (Instance)".
    static std::shared_ptr<Material> InstanceOf(const Material& shared);

    std::string name;
    std::shared_ptr<Texture> mainTexture;  ///< nullptr: white
    glm::vec2 mainTextureScale{1.0f};
    glm::vec2 mainTextureOffset{0.0f};
    /// Drawn after the opaque surfaces, far to near, blended by the colour's alpha.
    bool transparent = false;

    /// A colour property; "_Color" is white and "_EmissionColor" black until set, any
    /// other unset name reads transparent black.
    glm::vec4 GetColor(std::string_view property) const;
    void SetColor(std::string_view property, glm::vec4 value);
    bool HasColor(std::string_view property) const;
    float GetFloat(std::string_view property) const;  ///< 0 until set
    void SetFloat(std::string_view property, float value);

    glm::vec4 color() const { return GetColor("_Color"); }
    void SetColor(glm::vec4 value) { SetColor("_Color", value); }

  private:
    std::vector<std::pair<std::string, glm::vec4>> colors_;
    std::vector<std::pair<std::string, float>> floats_;
};

}  // namespace engine::render
