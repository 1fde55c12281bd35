#pragma once
// The main menu's cracked-glass overlays: before its first frame it picks two different
// overlays at random; the menu's intro shows the first, then the second.

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class MainMenuBrockenScreen : public engine::Component {
  public:
    std::vector<engine::GameObject*> brokenTextures;  ///< the overlays to pick from
    engine::GameObject* _1st_Texture = nullptr;
    engine::GameObject* _2nd_Texture = nullptr;  ///< never the first; none with one overlay

    void Start() override;
    void Show1stBreakage();
    void Show2ndBreakage();
};

}  // namespace game
