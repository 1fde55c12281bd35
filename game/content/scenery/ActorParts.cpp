#include "game/content/scenery/ActorParts.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/scenery/SceneryLayers.h"
#include "game/scenery/WakeZone.h"

namespace game::content {
namespace {
/// The rider rides on the ground: a wake zone reaches no higher than a bike on a crest.
constexpr float kWakeHeight = 40.0f;
}  // namespace

WakeZone& AddWakeZone(engine::GameObject& actor, float radius,
                      std::initializer_list<engine::Component*> sleepers) {
    engine::GameObject* zone = engine::GameObject::Create("WakeZone", &actor.transform());
    zone->layer = scenery_layers::RiderSense;
    // A box, not a ball: the physics tells a box from a box apart with a cheap overlap test,
    // and an awake actor's zone overlaps the rider at every step it is near.
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->SetTrigger(true);
    box->SetSize({2.0f * radius, kWakeHeight, 2.0f * radius});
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
