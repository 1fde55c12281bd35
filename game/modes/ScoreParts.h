#pragma once
// What a motorbike template adds for the score: the score component on the rider object
// and the close-overtake zone on a child of it, wired to the rider and to the two floating
// bonus labels. The score takes the HUD "GUI_CONTROLLER" when it awakes. Within a scene
// build Awake waits until the whole scene is built, so there the HUD may come after the
// rider; a rider made outside a scene build needs the HUD to exist already.

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class MultiplierScoreTrigger;
class PlayerControls;
class PlayerScoreUGUI;

/// The close-overtake zone, centred on the rider: a car counts once its side comes within
/// about 2 units of the rider's middle, passing in either neighbouring half-lane.
inline constexpr glm::vec3 kCloseOvertakeZoneSize{6.0f, 3.0f, 4.0f};

struct ScoreParts {
    PlayerScoreUGUI* score = nullptr;
    MultiplierScoreTrigger* closeOvertakes = nullptr;
};

/// Adds both to bike, the object that carries rider.
ScoreParts AddScoreParts(engine::GameObject& bike, PlayerControls& rider,
                         const glm::vec3& zoneSize = kCloseOvertakeZoneSize);

}  // namespace game
