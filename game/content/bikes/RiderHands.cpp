#include "game/content/bikes/RiderHands.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "game/scenery/AnimationsEvents.h"

namespace game::content {
namespace {

constexpr float kThrottleOpenDegrees = -28.0f;  ///< the grip's top rolls towards the rider
constexpr float kThrottleSeconds = 0.15f;
constexpr float kClutchDegrees = 18.0f;
constexpr float kClutchLift = 0.03f;
constexpr float kGearChangeSeconds = 0.4f;

void PoseRoll(engine::Transform& hand, float degrees) {
    hand.SetLocalEulerAngles({degrees, 0.0f, 0.0f});
}

}  // namespace

void AddThrottleClips(engine::render::Animator& rightHand) {
    engine::Transform& hand = rightHand.transform();
    rightHand.AddClip(
        "StartAcceleration", true,
        {"ThrottleOpen", kThrottleSeconds, false,
         [&hand](float t) { PoseRoll(hand, kThrottleOpenDegrees * t / kThrottleSeconds); }, ""});
    rightHand.AddClip(
        "StartAcceleration", false,
        {"ThrottleClose", kThrottleSeconds, false,
         [&hand](float t) { PoseRoll(hand, kThrottleOpenDegrees * (1.0f - t / kThrottleSeconds)); },
         ""});
}

void AddGearChangeClips(engine::render::Animator& leftHand) {
    engine::Transform& hand = leftHand.transform();
    const glm::vec3 rest = hand.localPosition();
    leftHand.AddClip("StartGearChange", true,
                     {"GearChange", kGearChangeSeconds, false,
                      [&hand, rest](float t) {
                          // Out and back in one smooth pull.
                          const float pull =
                              std::sin(std::numbers::pi_v<float> * t / kGearChangeSeconds);
                          hand.SetLocalPosition(rest + glm::vec3(0.0f, kClutchLift * pull, 0.0f));
                          PoseRoll(hand, kClutchDegrees * pull);
                      },
                      "GearChangeDone"});
    // The rider sets the flag at each change of gear and never clears it: the hand does, once
    // its pull is over.
    auto* events = leftHand.gameObject().AddComponent<AnimationsEvents>();
    events->curAnimator = &leftHand;
    leftHand.AddEventHandler("GearChangeDone", [events] { events->StopGearChanging(); });
}

}  // namespace game::content
