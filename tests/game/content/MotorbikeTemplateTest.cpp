// The four motorbike templates: what the rider component drives must be there, the view from
// the saddle must show the bar, the speedometer, both mirrors and both hands, and the bikes
// must line up in the garage's order of power.

#include <gtest/gtest.h>

#include "tests/support/HeadlessGame.h"

#include <array>
#include <memory>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/store/SettingsStore.h"
#include "game/content/bikes/MotorbikeTemplate.h"
#include "game/content/hud/GameHud.h"
#include "game/core/GameNames.h"
#include "game/modes/MultiplierScoreTrigger.h"
#include "game/modes/PlayerScoreUGUI.h"
#include "game/ride/CheckDeathReservCollider.h"
#include "game/ride/DigitalSpeedometer.h"
#include "game/ride/PlayerControls.h"
#include "game/ride/RevCounter.h"
#include "game/sound/SoudController.h"
#include "game/traffic/CarPoolManager.h"

namespace game::content {
namespace {

/// The first object of that name anywhere under t.
const engine::Transform* FindBelow(const engine::Transform& t, std::string_view name) {
    for (const engine::Transform* child : t.children()) {
        if (child->gameObject().name == name) return child;
        if (const engine::Transform* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

class MotorbikeTemplateTest : public testing::Test, protected testsupport::HeadlessGame {
  protected:
    // The rider's score takes the HUD when the bike is made.
    MotorbikeTemplateTest() : HeadlessGame({.input = false, .physics = false, .audio = false}) {
        BuildGameHud();
    }

    PlayerControls& Build(std::string_view name) {
        return *engine::Instantiate(MotorbikeTemplate(name))->GetComponent<PlayerControls>();
    }
};

TEST_F(MotorbikeTemplateTest, EveryBikeWiresWhatTheRiderDrives) {
    for (std::string_view name : kMotorbikeNames) {
        SCOPED_TRACE(name);
        PlayerControls& rider = Build(name);
        engine::GameObject& root = rider.gameObject();
        EXPECT_EQ(root.tag, "Player");
        ASSERT_NE(rider.bikeRigidBody, nullptr);
        EXPECT_EQ(rider.bikeRigidBody, root.GetComponent<engine::Rigidbody>());
        EXPECT_TRUE(rider.bikeRigidBody->isKinematic());
        ASSERT_NE(root.GetComponent<engine::BoxCollider>(), nullptr);
        EXPECT_FALSE(root.GetComponent<engine::BoxCollider>()->isTrigger());

        ASSERT_NE(rider.CameraObject, nullptr);
        EXPECT_EQ(rider.CameraObject->tag, "MainCamera");
        EXPECT_NE(rider.CameraObject->GetComponent<engine::render::Camera>(), nullptr);
        EXPECT_FLOAT_EQ(rider.CameraObject->transform().localPosition().y, 2.29f);
        ASSERT_NE(rider.bikeAndCam_T, nullptr);
        EXPECT_TRUE(rider.CameraObject->transform().IsChildOf(*rider.bikeAndCam_T));
        ASSERT_NE(rider.bikeT, nullptr);
        EXPECT_TRUE(rider.bikeT->IsChildOf(*rider.bikeAndCam_T));

        // The score, the close-overtake zone, the crash contacts and the engine sound ride along.
        EXPECT_NE(root.GetComponent<PlayerScoreUGUI>(), nullptr);
        EXPECT_NE(root.GetComponentInChildren<MultiplierScoreTrigger>(), nullptr);
        EXPECT_NE(root.GetComponent<CheckDeathReservCollider>(), nullptr);
        EXPECT_NE(root.GetComponent<SoudController>(), nullptr);

        // The rider uses these without asking whether they are there.
        EXPECT_NE(rider.audioSource, nullptr);
        EXPECT_NE(rider.quickWindBlowSound, nullptr);
        EXPECT_NE(rider.steerWheelT, nullptr);
        EXPECT_NE(rider.speedArrow_T, nullptr);
        EXPECT_NE(rider.rightHandAnimator, nullptr);
        EXPECT_NE(rider.leftHandAnimator, nullptr);
        EXPECT_NE(rider.frontLight, nullptr);
        EXPECT_NE(rider.signalBeepSound, nullptr);
        EXPECT_NE(rider.lensFlare, nullptr);
        EXPECT_NE(rider.lensFlareT, nullptr);
        EXPECT_NE(rider.bikeBodyRenderer, nullptr);
        EXPECT_NE(rider.bikeWheelRenderer, nullptr);
        EXPECT_NE(rider.rearMirrorsCamGO, nullptr);
        EXPECT_NE(rider.defaultMirrorsMaterial, nullptr);
        ASSERT_NE(rider.dustParticles, nullptr);
        EXPECT_TRUE(rider.dustParticles->activeSelf());
        // Switched on only while drifting or in a wheelie.
        ASSERT_NE(rider.brakesDriftSound, nullptr);
        EXPECT_FALSE(rider.brakesDriftSound->activeSelf());
        ASSERT_NE(rider.rearUpLoopAudioSource, nullptr);
        EXPECT_FALSE(rider.rearUpLoopAudioSource->activeSelf());
    }
}

TEST_F(MotorbikeTemplateTest, FromTheSaddleTheRiderSeesBarDialMirrorsAndHands) {
    for (std::string_view name : kMotorbikeNames) {
        SCOPED_TRACE(name);
        PlayerControls& rider = Build(name);
        const auto& view = *rider.CameraObject->GetComponent<engine::render::Camera>();
        EXPECT_GT(glm::dot(view.transform().forward(), glm::vec3(0.0f, 0.0f, -1.0f)), 0.95f)
            << "looks down the road, along -z";
        for (const char* part : {"SteerWheel", "Speedometer", "MirrorGlass_Left",
                                 "MirrorGlass_Right", "RightHand", "LeftHand"}) {
            const engine::Transform* t = FindBelow(*rider.bikeT, part);
            ASSERT_NE(t, nullptr) << part;
            const glm::vec3 seen = view.WorldToViewportPoint(t->position());
            EXPECT_GT(seen.z, 0.0f) << part;
            EXPECT_GT(seen.x, 0.02f) << part;
            EXPECT_LT(seen.x, 0.98f) << part;
            EXPECT_GT(seen.y, 0.02f) << part;
            EXPECT_LT(seen.y, 0.7f) << part << " sits low, under the road ahead";
        }
        // The rider's right hand is on the right of the picture.
        EXPECT_GT(view.WorldToViewportPoint(FindBelow(*rider.bikeT, "RightHand")->position()).x,
                  view.WorldToViewportPoint(FindBelow(*rider.bikeT, "LeftHand")->position()).x);
    }
}

TEST_F(MotorbikeTemplateTest, EachBikeHasTheInstrumentsOfItsKindAndTheyWork) {
    // The bikes' own instruments run without the rider's ride: it stays switched off.
    engine::GameObject::Create("PoolManager")->AddComponent<CarPoolManager>();
    auto ridden = [this](std::string_view name) -> PlayerControls& {
        PlayerControls& rider = Build(name);
        rider.SetEnabled(false);
        return rider;
    };
    // The trail bike's digital display shows the speed the rider shows.
    PlayerControls& trail = ridden(motorbike::SUZUKIDR200S);
    trail.gameObject().name = "Player";  // whom the HUD's buttons work
    const auto* display =
        FindBelow(*trail.bikeT, "Speedometer")->gameObject().GetComponent<DigitalSpeedometer>();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->rider, &trail);
    trail.curSpeedMetric = 88.4f;
    // The roadster's rev counter follows the revs.
    PlayerControls& roadster = ridden(motorbike::BMW1100R);
    const engine::Transform* revCounter = FindBelow(*roadster.bikeT, "RevCounter");
    ASSERT_NE(revCounter, nullptr);
    ASSERT_NE(revCounter->gameObject().GetComponent<RevCounter>(), nullptr);
    roadster.Revs = 0.5f;
    engine.RunFrames(2, 1.0f / 60.0f);
    EXPECT_EQ(display->shown(), 88);
    const engine::Transform* revNeedle = FindBelow(*revCounter, "SpeedArrow");
    EXPECT_NEAR(engine::math::DeltaAngle(revNeedle->localEulerAngles().z, 0.0f), 0.0f, 0.01f);
    // The cruiser's dial is on its tank, not on the bar; the sports bike's on the bar.
    PlayerControls& cruiser = ridden(motorbike::HarleyDavidsonNR);
    EXPECT_FALSE(FindBelow(*cruiser.bikeT, "Speedometer")->IsChildOf(*cruiser.steerWheelT));
    PlayerControls& sport = ridden(motorbike::YamahaYZF750R);
    EXPECT_TRUE(FindBelow(*sport.bikeT, "Speedometer")->IsChildOf(*sport.steerWheelT));
}

TEST_F(MotorbikeTemplateTest, BikesLineUpInTheGaragesOrderOfPower) {
    // The garage's power, brakes and handling of each bike, in garage order.
    struct Garage {
        std::string_view name;
        int power, brakes, handling;
    };
    constexpr std::array<Garage, 4> kGarage{{{motorbike::SUZUKIDR200S, 45, 30, 60},
                                             {motorbike::BMW1100R, 55, 40, 65},
                                             {motorbike::YamahaYZF750R, 65, 60, 60},
                                             {motorbike::HarleyDavidsonNR, 75, 70, 55}}};
    std::array<const PlayerControls*, 4> riders{};
    for (size_t i = 0; i < kGarage.size(); ++i) riders[i] = &Build(kGarage[i].name);
    for (size_t i = 0; i + 1 < kGarage.size(); ++i) {
        SCOPED_TRACE(std::string(kGarage[i].name) + " before " + std::string(kGarage[i + 1].name));
        EXPECT_LT(riders[i]->m_Topspeed, riders[i + 1]->m_Topspeed);
        EXPECT_LT(riders[i]->powerRange, riders[i + 1]->powerRange);
        EXPECT_LT(riders[i]->brakeRange, riders[i + 1]->brakeRange);
    }
    for (size_t i = 0; i < kGarage.size(); ++i) {
        for (size_t j = 0; j < kGarage.size(); ++j) {
            if (kGarage[i].handling > kGarage[j].handling) {
                EXPECT_GT(riders[i]->maxWheelSpin, riders[j]->maxWheelSpin)
                    << kGarage[i].name << " handles better than " << kGarage[j].name;
            }
            if (kGarage[i].handling == kGarage[j].handling) {
                EXPECT_EQ(riders[i]->maxWheelSpin, riders[j]->maxWheelSpin);
            }
        }
        EXPECT_LT(riders[i]->minSpeed, riders[i]->m_Topspeed);
        EXPECT_GT(riders[i]->Deathdist, 1.3f) << kGarage[i].name << ": past the bike's nose";
    }
}

/// The rider sets "StartGearChange" at each change of gear and never clears it: the left
/// hand's pull does when it is over, so that the next change pulls again.
TEST_F(MotorbikeTemplateTest, TheLeftHandClearsItsGearChangeOnceThePullIsOver) {
    // The hands play without the rider's ride: it stays switched off.
    engine::GameObject::Create("PoolManager")->AddComponent<CarPoolManager>();
    PlayerControls& rider = Build(motorbike::YamahaYZF750R);
    rider.SetEnabled(false);
    rider.gameObject().name = "Player";  // whom the HUD's buttons work
    engine::render::Animator& hand = *rider.leftHandAnimator;
    engine.RunFrames(1, 1.0f / 60.0f);
    hand.SetBool("StartGearChange", true);
    engine.RunFrames(6, 1.0f / 60.0f);  // a tenth of a second into the pull
    EXPECT_TRUE(hand.GetBool("StartGearChange"));
    engine.RunFrames(60, 1.0f / 60.0f);
    EXPECT_FALSE(hand.GetBool("StartGearChange"));
}

}  // namespace
}  // namespace game::content
