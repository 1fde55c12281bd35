#pragma once
// What every roadside actor is put together with: the wake zone that lets it sleep while
// the rider is far, the trigger that senses the rider riding by, and a voice placed in the
// world.

#include <initializer_list>
#include <memory>

#include <glm/vec3.hpp>

namespace engine {
class AudioClip;
class AudioSource;
class Component;
class GameObject;
}  // namespace engine

namespace game {
class WakeZone;
}

namespace game::content {

/// A square of half-width radius around actor, in which sleepers run while the rider is in
/// it; the waker of actor's segment (its root object) watches it.
WakeZone& AddWakeZone(engine::GameObject& actor, float radius,
                      std::initializer_list<engine::Component*> sleepers);

/// Makes actor's own object a trigger box that only the rider's body reaches (its layer
/// becomes RiderSense), of size and centre in its own space.
void MakeRiderSensor(engine::GameObject& actor, glm::vec3 size, glm::vec3 center);

/// An audio source on object, heard from where it is, for one-time sounds; best among its
/// actor's sleepers.
engine::AudioSource& AddVoice(engine::GameObject& object, float audibleWithin);

}  // namespace game::content
