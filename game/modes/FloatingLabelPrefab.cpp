#include "game/modes/FloatingLabelPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenPlayer.h"
#include "game/modes/FloatingLabel.h"

namespace game {

engine::Prefab FloatingLabelPrefab(const std::string& name, const FloatingLabelLook& look) {
    return engine::Prefab{name, [name, look](engine::Transform* parent) {
                              engine::GameObject* root = engine::GameObject::Create(name, parent);
                              auto* label = root->AddComponent<engine::ui::Label>();
                              label->anchor = engine::ui::Anchor::Center;
                              label->position = look.position;
                              label->fontSize = look.fontSize;
                              label->bold = true;
                              label->color = look.color;
                              label->text = look.text;
                              root->AddComponent<engine::ui::TweenPlayer>();
                              auto* floating = root->AddComponent<FloatingLabel>();
                              floating->lifetime = look.lifetime;
                              floating->riseHeight = look.riseHeight;
                              return root;
                          }};
}

}  // namespace game
