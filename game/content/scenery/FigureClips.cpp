#include "game/content/scenery/FigureClips.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/render/Animator.h"
#include "game/content/scenery/Figure.h"
#include "game/scenery/AnimationFlags.h"

namespace game::content {
namespace {

using engine::render::AnimationClip;
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

float Wave(float t, float period, float phase = 0.0f) {
    return std::sin(kTau * (t / period + phase));
}

float Ease(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return x * x * (3.0f - 2.0f * x);
}

/// 0 at both ends, 1 halfway: a hop's height over its way.
float Arc(float x) {
    return std::sin(std::numbers::pi_v<float> * std::clamp(x, 0.0f, 1.0f));
}

void Pose(engine::Transform* t, float pitch, float yaw = 0.0f, float roll = 0.0f) {
    t->SetLocalEulerAngles({pitch, yaw, roll});
}

/// What a clip that moves its figure along keeps between samples: the time it last moved it.
struct RootMotion {
    float last = 0.0f;
    /// The clip's time since the last sample, unwrapped over a loop of length.
    float Advance(float t, float length) {
        if (t == 0.0f) {  // played from its start
            last = 0.0f;
            return 0.0f;
        }
        float step = t - last;
        if (step < 0.0f) step += length;
        last = t;
        return step;
    }
};

}  // namespace

void AddPedestrianClips(engine::render::Animator& animator, const FigureRig& rig, float walkSpeed,
                        glm::vec3 awayFromRoad) {
    engine::Transform* root = &animator.transform();
    const FigureRig r = rig;

    constexpr float kIdle = 4.0f;
    animator.AddClip(std::string(anim_flag::AllowIdle), true,
                     {"Idle", kIdle, true, [r](float t) {
                          Pose(r.torso, 0.0f, 0.0f, 2.0f * Wave(t, kIdle));
                          Pose(r.head, 4.0f, 25.0f * Wave(t, kIdle, 0.25f));
                          for (int i = 0; i < 2; ++i) {
                              Pose(r.arms[i], 3.0f * Wave(t, kIdle / 2, 0.5f * i), 0.0f,
                                   i == 0 ? 4.0f : -4.0f);
                              Pose(r.legs[i], 0.0f);
                          }
                      }});

    constexpr float kStride = 1.0f;
    auto walked = std::make_shared<RootMotion>();
    animator.AddClip(std::string(anim_flag::AllowWalk), true,
                     {"Walk", kStride, true, [r, root, walked, walkSpeed](float t) {
                          const float swing = Wave(t, kStride);
                          Pose(r.legs[0], -26.0f * swing);
                          Pose(r.legs[1], 26.0f * swing);
                          Pose(r.arms[0], 20.0f * swing, 0.0f, 4.0f);
                          Pose(r.arms[1], -20.0f * swing, 0.0f, -4.0f);
                          Pose(r.torso, 3.0f, 0.0f, 1.5f * swing);
                          Pose(r.head, 0.0f);
                          root->Translate({0.0f, 0.0f, walkSpeed * walked->Advance(t, kStride)});
                      }});

    // The leap: away from the road, up and down again, turned aside.
    constexpr float kLeap = 0.45f;
    constexpr float kLeapLength = 1.5f;
    constexpr float kLeapHeight = 0.35f;
    constexpr float kTurnAside = 35.0f;
    struct Leap {
        glm::vec3 away{0.0f};  ///< in the parent's space, fixed as the leap starts
        float done = 0.0f;     ///< of the leap already applied
    };
    auto leap = std::make_shared<Leap>();
    const float turnSign = awayFromRoad.x >= 0.0f ? 1.0f : -1.0f;
    animator.AddClip(
        std::string(anim_flag::AllowFright), true,
        {"FrightLeap", kLeap, false, [root, leap, awayFromRoad, turnSign](float t) {
             if (t == 0.0f) {
                 leap->away = root->localRotation() * awayFromRoad;
                 leap->done = 0.0f;
             }
             const float now = Ease(t / kLeap);
             const float step = now - leap->done;
             const float hop = kLeapHeight * (Arc(now) - Arc(leap->done));
             root->SetLocalPosition(root->localPosition() + leap->away * (kLeapLength * step) +
                                    glm::vec3(0.0f, hop, 0.0f));
             root->Rotate({0.0f, 1.0f, 0.0f}, turnSign * kTurnAside * step, engine::Space::World);
             leap->done = now;
         }});
    constexpr float kWave = 0.5f;
    animator.AddClip(std::string(anim_flag::AllowFright), true,
                     {"FrightArms", kWave, true, [r](float t) {
                          Pose(r.torso, -10.0f);
                          Pose(r.head, -12.0f, 18.0f * Wave(t, kWave));
                          Pose(r.arms[0], -150.0f + 22.0f * Wave(t, kWave), 0.0f, 18.0f);
                          Pose(r.arms[1], -150.0f - 22.0f * Wave(t, kWave), 0.0f, -18.0f);
                      }});
}

void AddWarriorClips(engine::render::Animator& animator, const FigureRig& rig) {
    const FigureRig r = rig;
    constexpr float kReady = 2.5f;
    animator.AddClip(std::string(anim_flag::AllowAttack), false,
                     {"Ready", kReady, true, [r](float t) {
                          Pose(r.torso, 4.0f, 0.0f, 1.5f * Wave(t, kReady));
                          Pose(r.head, 0.0f, 30.0f * Wave(t, kReady * 2.0f));
                          Pose(r.arms[0], -40.0f, 0.0f, 8.0f);  // shield out
                          Pose(r.arms[1], -15.0f + 3.0f * Wave(t, kReady), 0.0f, -6.0f);
                          Pose(r.legs[0], -8.0f, 0.0f, 4.0f);
                          Pose(r.legs[1], 6.0f, 0.0f, -4.0f);
                      }});
    constexpr float kThrust = 0.7f;
    animator.AddClip(std::string(anim_flag::AllowAttack), true,
                     {"Attack", kThrust, true, [r](float t) {
                          // Raise over 60% of the beat, thrust in the rest.
                          const float x = t / kThrust;
                          const float thrust = x < 0.6f ? 0.0f : Ease((x - 0.6f) / 0.4f);
                          const float raise = Ease(x / 0.6f);
                          const float spear =
                              -60.0f - 110.0f * raise * (1.0f - thrust) - 30.0f * thrust;
                          Pose(r.arms[1], spear, 0.0f, -10.0f);
                          Pose(r.arms[0], -70.0f, 10.0f, 12.0f);
                          Pose(r.torso, -6.0f + 22.0f * thrust, 0.0f, 0.0f);
                          Pose(r.head, -8.0f * thrust, 0.0f);
                          Pose(r.legs[0], -28.0f, 0.0f, 3.0f);
                          Pose(r.legs[1], 18.0f + 6.0f * thrust, 0.0f, -3.0f);
                      }});
}

}  // namespace game::content
