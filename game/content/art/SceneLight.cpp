#include "game/content/art/SceneLight.h"

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/render/Light.h"

namespace game::content {

engine::GameObject* CreateSun() {
    engine::GameObject* sun = engine::GameObject::Create(kSunName);
    // A light shines along its +z: away from the sun.
    sun->transform().SetRotation(engine::math::LookRotation(-ToSun(), {0.0f, 0.0f, -1.0f}));
    auto* light = sun->AddComponent<engine::render::Light>();
    light->type = engine::render::LightType::Directional;
    light->color = {1.0f, 0.96f, 0.88f};
    light->intensity = 0.8f;
    return sun;
}

}  // namespace game::content
