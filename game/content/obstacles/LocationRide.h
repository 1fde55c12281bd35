#pragma once
// What a location sets up for its ride besides its road, from its world generator's
// template when the scene set-up clones it: its sky, air and sun, and its own music track.

#include <memory>

#include "game/world/LocationLook.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

namespace game::content {

/// Adds the location's look to the generator, wired to the scene's sun when there is one.
LocationLook& AddLocationLook(engine::GameObject& generator);

/// The ride's music plays this track: the music controller's choice is narrowed to it. A
/// scene without the ride's music is left as it is.
void PlayLocationTrack(const std::shared_ptr<engine::AudioClip>& track);

}  // namespace game::content
