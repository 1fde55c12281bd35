#pragma once
// Shows one of a segment's alternative props, picked at random each time the segment is
// placed (or, with allowEmptyChoice, one only every third time), so a reused segment varies.
// A prop tagged "HighEndVideoSettingsElmnt" is shown only above the lowest graphics setting,
// and at the medium one without its projected shadow (its child named kShadowChildName).

#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class Randomizator : public engine::Component {
  public:
    /// The child of a high-end prop that carries its projected shadow.
    static constexpr std::string_view kShadowChildName = "Shadow";

    std::vector<engine::GameObject*> items;  ///< the alternatives, hidden by the template
    bool allowEmptyChoice = false;           ///< two times in three nothing is shown

    /// Picks and shows one item.
    void OnEnable() override;
    /// Hides every item.
    void OnDisable() override;
};

}  // namespace game
