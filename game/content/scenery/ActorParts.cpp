#include "game/content/scenery/ActorParts.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/scenery/SceneryLayers.h"
#include "game/scenery/WakeZone.h"

namespace game::content {

WakeZone& AddWakeZone(engine::GameObject& actor, float radius,
                      std::initializer_list<engine::Component*> sleepers) {
    engine::GameObject* zone = engine::GameObject::Create("WakeZone", &actor.transform());
    zone->layer = scenery_layers::RiderSense;
    auto* sphere = zone->AddComponent<engine::SphereCollider>();
    sphere->SetTrigger(true);
    sphere->SetRadius(radius);
    auto* wake = zone->AddComponent<WakeZone>();
    wake->sleepers = sleepers;
    return *wake;
}

void MakeRiderSensor(engine::GameObject& actor, glm::vec3 size, glm::vec3 center) {
    actor.layer = scenery_layers::RiderSense;
    auto* box = actor.AddComponent<engine::BoxCollider>();
    box->SetTrigger(true);
    box->SetSize(size);
    box->SetCenter(center);
}

engine::AudioSource& AddVoice(engine::GameObject& object, float audibleWithin) {
    auto* source = object.AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->spatialBlend = 1.0f;
    source->minDistance = 6.0f;
    source->maxDistance = audibleWithin;
    return *source;
}

}  // namespace game::content
