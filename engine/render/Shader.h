#pragma once
// Global shader parameters: values every world-shader draw sees under the same uniform
// name, such as the road's bend ("_QOffset", "_Dist"). A material's own property of the
// same name wins over the global. Set at any time; the renderer uploads them each frame.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

namespace engine::render {

struct ShaderGlobal {
    std::string name;
    glm::vec4 value{0.0f};  ///< a float global keeps its value in x
    bool isFloat = false;
};

class Shader {
  public:
    static void SetGlobalFloat(std::string_view name, float value);
    static void SetGlobalVector(std::string_view name, glm::vec4 value);
    /// 0 (or the zero vector) for a name never set.
    static float GetGlobalFloat(std::string_view name);
    static glm::vec4 GetGlobalVector(std::string_view name);

    /// Every global set so far, in the order first set; indices stay valid.
    static const std::vector<ShaderGlobal>& globals();
    /// Index into globals(), or -1.
    static int FindGlobal(std::string_view name);
};

}  // namespace engine::render
