#pragma once
// The smallest road the autopilot rides: the first-run motorbike from its template as the
// rider "Player" (its traffic zones with an empty car pool, so no traffic comes), the HUD, the
// road's reference point and the highway's two crash barriers, straight for 4000 units down
// the road. Cars are placed by hand into the pool and stand still; the rider starts at x 0,
// facing -z.
//
// AutopilotRoad is a headless game (platform input, physics, a silent audio output) with the
// road built in it; BuildAutopilotRoad builds the road alone, as a scene builder does.

#include <memory>

#include "game/traffic/TrafficLanes.h"
#include "tests/support/HeadlessGame.h"

namespace engine {
class GameObject;
class PlatformInput;
}  // namespace engine

namespace game {

class PlayerControls;

/// The highway's lanes.
TrafficLanes HighwayLanes();

/// The road and its rider in the current engine.
PlayerControls& BuildAutopilotRoad();

/// A standing car (tagged "Car", its body on layer 20, 1.8 wide and 1.5 high) centred at world
/// x, its tail zAhead down the road from z 0; one of the pool's cars when there is a pool.
engine::GameObject* AddStandingCar(float x, float zAhead, float length = 4.5f);

class AutopilotRoad : public testsupport::HeadlessGame {
  public:
    static constexpr float kFrame = 1.0f / 60.0f;

    AutopilotRoad();
    ~AutopilotRoad();

    void RunFrames(int count) { engine.RunFrames(count, kFrame); }
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds / kFrame + 0.5f)); }
    /// The rider's world x.
    float riderX() const;
    /// How far down the road the rider has come from z 0.
    float riderAhead() const;

    PlayerControls* rider = nullptr;
};

}  // namespace game
