#include "game/content/obstacles/LocationRide.h"

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "game/content/art/SceneLight.h"
#include "game/core/GameNames.h"
#include "game/sound/BgMusicController.h"

namespace game::content {

LocationLook& AddLocationLook(engine::GameObject& generator) {
    auto* look = generator.AddComponent<LocationLook>();
    if (engine::GameObject* sun = engine::GameObject::Find(kSunName))
        look->sun = sun->GetComponent<engine::render::Light>();
    return *look;
}

void PlayLocationTrack(const std::shared_ptr<engine::AudioClip>& track) {
    engine::GameObject* music = engine::GameObject::Find(object_name::BgMusic);
    auto* controller = music ? music->GetComponent<BgMusicController>() : nullptr;
    if (!controller) return;
    for (auto* choice : {&controller->bgMusic1, &controller->bgMusic2, &controller->bgMusic3,
                         &controller->bgMusic4, &controller->bgMusic5, &controller->bgMusic6,
                         &controller->bgMusic7})
        *choice = track;
}

}  // namespace game::content
