#pragma once
// The crash camera's short flight. Thrown off the bike, the rider's view tumbles a few metres
// along the road, rolling over once as it goes, and comes down to lie just above the road,
// turning on the way to look back at the wreck: the crashed car (or where the bike met the
// wall) and the road around it stay in the picture. The flight is drawn, not simulated: a
// camera flung at crash speed would slide hundreds of metres and end up staring into the
// ground or the sky.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace game {

class CrashCameraFlight : public engine::Component {
  public:
    /// Metres flown per unit of the displayed speed, and the limits: a few metres at most.
    static constexpr float kMetresPerShownSpeed = 0.025f;
    static constexpr float kMinDistance = 1.5f;
    static constexpr float kMaxDistance = 4.0f;
    static constexpr float kSeconds = 0.9f;          ///< from the bike to the road
    static constexpr float kArcHeight = 0.7f;        ///< it rises this much over its fall, metres
    static constexpr float kRestHeight = 0.45f;      ///< over the road, where it comes to lie
    static constexpr float kTumbleDegrees = 360.0f;  ///< the roll over on the way
    static constexpr float kRestRoll = 14.0f;        ///< it lies a little on its side
    static constexpr float kWreckLookHeight = 0.9f;  ///< looks at the wreck this high up
    /// It lands at least this far beside the wreck's side, so the wreck reads as a car.
    static constexpr float kWreckClearance = 2.5f;

    /// Where the flight goes, given at the throw.
    struct Throw {
        glm::vec3 direction{0.0f, 0.0f, 1.0f};     ///< level, along the road; need not be unit
        float shownSpeed = 0.0f;                   ///< the speedometer at the crash
        const engine::Transform* wreck = nullptr;  ///< what it turns to look at
        float wreckHalfWidth = 0.0f;               ///< across the road, metres
        glm::vec3 crashPoint{0.0f};  ///< looked at when there is no wreck (a wall crash)
        float groundY = 0.0f;        ///< the road's height
        float minX = -1e9f;          ///< the road between its barriers: the flight ends
        float maxX = 1e9f;           ///< inside them
    };

    /// Starts the flight from where the camera is now; a second throw changes nothing.
    void Launch(const Throw& throwing);
    bool launched() const { return launched_; }
    /// Seconds since the throw.
    float elapsed() const { return elapsed_; }
    /// Where the flight ends.
    glm::vec3 restPosition() const { return end_; }

    void LateUpdate() override;

  private:
    glm::vec3 LookedAt() const;
    /// Where it comes to lie: ahead, clear of the wreck's side, inside the barriers.
    glm::vec3 Landing(const glm::vec3& start) const;

    Throw throw_;
    glm::vec3 start_{0.0f};
    glm::vec3 end_{0.0f};
    glm::quat startRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    float elapsed_ = 0.0f;
    bool launched_ = false;
};

}  // namespace game
