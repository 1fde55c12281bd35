#pragma once
// The template of a floating HUD text (FloatingLabel): a bold label under the HUD's
// centerAnchor that rises, fades and removes itself. Its text may be left empty for whoever
// clones it to fill in.

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Prefab.h"

namespace game {

struct FloatingLabelLook {
    glm::vec2 position{0.0f};  ///< from the screen's middle, virtual pixels (y down)
    float fontSize = 44.0f;
    glm::vec4 color{1.0f};
    std::string text;
    float lifetime = 0.8f;     ///< seconds from showing to removal
    float riseHeight = 90.0f;  ///< virtual pixels it climbs meanwhile
};

engine::Prefab FloatingLabelPrefab(const std::string& name, const FloatingLabelLook& look);

}  // namespace game
