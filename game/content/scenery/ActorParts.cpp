#include "game/content/scenery/ActorParts.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/scenery/RoadsideWaker.h"
#include "game/scenery/SceneryLayers.h"
#include "game/scenery/WakeZone.h"

namespace game::content {

WakeZone& AddWakeZone(engine::GameObject& actor, float radius,
                      std::initializer_list<engine::Component*> sleepers) {
    engine::GameObject* zone = engine::GameObject::Create("WakeZone", &actor.transform());
    auto* wake = zone->AddComponent<WakeZone>();
    wake->sleepers = sleepers;
    // The segment's waker looks after every zone under it: no volume in the physics world.
    engine::GameObject& segment = actor.transform().root()->gameObject();
    auto* waker = segment.GetComponent<RoadsideWaker>();
    if (!waker) waker = segment.AddComponent<RoadsideWaker>();
    waker->zones.push_back({wake, radius});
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
