// The pedestrians: standing, walking and frightened by the rider, the pose lock, and the city
// pedestrian's coming into view in other clothes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "SceneryScene.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/scenery/AnimationFlags.h"
#include "game/scenery/ArabManScript.h"
#include "game/scenery/MiamiManScript.h"
#include "game/scenery/SceneryLayers.h"

namespace game {
namespace {

constexpr glm::vec3 kStand{20.0f, 0.0f, -100.0f};
constexpr float kYaw = 180.0f;

std::shared_ptr<engine::AudioClip> Shout(const char* name) {
    return engine::AudioClip::Create(name, std::vector<float>(441, 0.1f), 44100);
}

/// A figure standing at kStand facing -z, with its animator, its voice and a fright trigger
/// reaching 5 units either side and 3 along the road.
template <class Script>
Script& AddFigure(SceneryScene& scene, const std::function<void(Script&)>& dress = {}) {
    Script* script = nullptr;
    scene.Build([&] {
        engine::GameObject* man = engine::GameObject::Create("Man");
        man->transform().SetLocalPosition(kStand);
        man->transform().SetLocalEulerAngles({0.0f, kYaw, 0.0f});
        man->layer = scenery_layers::RiderSense;
        auto* trigger = man->AddComponent<engine::BoxCollider>();
        trigger->SetTrigger(true);
        trigger->SetSize({10.0f, 4.0f, 6.0f});
        man->AddComponent<engine::render::Animator>();
        man->AddComponent<engine::AudioSource>()->playOnAwake = false;
        script = man->AddComponent<Script>();
        script->frightSound_1 = Shout("Shout1");
        script->frightSound_2 = Shout("Shout2");
        if (dress) dress(*script);
        return man;
    });
    return *script;
}

class PedestrianTest : public testing::Test {
  protected:
    PedestrianTest() : man(AddFigure<ArabManScript>(scene)) {
        scene.RunSteps(1);
        anim = man.anim;
    }

    struct Flags {
        bool walk, idle, fright;
        bool operator==(const Flags&) const = default;
    };
    Flags Now() const {
        return {anim->GetBool(anim_flag::AllowWalk), anim->GetBool(anim_flag::AllowIdle),
                anim->GetBool(anim_flag::AllowFright)};
    }
    /// The rider on the road beside the figure, at distance along the road.
    void RiderAt(float alongRoad) {
        scene.PlaceRider({kStand.x - 12.0f, 0.5f, kStand.z + alongRoad});
    }
    void IntoItsTrigger() { scene.PlaceRider(kStand + glm::vec3(-3.0f, 0.5f, 1.0f)); }
    /// What a fright's leap does to the figure: aside, up, turned, and on along the road.
    void Leap() {
        engine::Transform& t = man.transform();
        t.SetLocalPosition(t.localPosition() + glm::vec3(1.5f, 0.3f, 2.0f));
        t.SetLocalEulerAngles({5.0f, kYaw + 40.0f, 0.0f});
    }
    bool Locked() const {
        const engine::Transform& t = man.transform();
        return std::abs(t.localPosition().x - kStand.x) < 1e-4f &&
               std::abs(t.localPosition().y - kStand.y) < 1e-4f &&
               std::abs(t.localEulerAngles().y - kYaw) < 1e-3f &&
               std::abs(t.localEulerAngles().x) < 1e-3f;
    }

    SceneryScene scene;
    ArabManScript& man;
    engine::render::Animator* anim = nullptr;
};

TEST_F(PedestrianTest, StandsWhileTheRiderIsFarAndWalksWhileItIsNear) {
    EXPECT_EQ(Now(), (Flags{false, true, false}));
    // Exactly at signalDistance the rider is not near yet.
    scene.PlaceRider(kStand + glm::vec3(0.0f, 0.0f, man.signalDistance));
    scene.RunSteps(1);
    EXPECT_EQ(Now(), (Flags{false, true, false}));
    RiderAt(20.0f);
    scene.RunSteps(1);
    EXPECT_EQ(Now(), (Flags{true, false, false}));
}

TEST_F(PedestrianTest, UnfrightenedItKeepsItsPlaceAndFacingButWalksOnAlongTheRoad) {
    for (float alongRoad : {200.0f, 20.0f}) {
        RiderAt(alongRoad);
        Leap();
        scene.RunSteps(1);
        EXPECT_TRUE(Locked()) << "rider " << alongRoad << " along the road";
    }
    EXPECT_NEAR(man.transform().localPosition().z, kStand.z + 4.0f, 1e-4f);
}

TEST_F(PedestrianTest, FrightenedItKeepsWalkingUnlockedUntilTheRiderIsFartherAway) {
    RiderAt(20.0f);
    scene.RunSteps(1);
    IntoItsTrigger();
    scene.RunSteps(1);
    EXPECT_EQ(Now(), (Flags{false, false, true}));
    ASSERT_EQ(scene.audio->playedOnce().size(), 1u);
    const std::string shout = scene.audio->playedOnce().front()->name();
    EXPECT_TRUE(shout == "Shout1" || shout == "Shout2") << shout;

    // Still near: walking on with the fright, and the leap's pose kept.
    scene.RunSteps(1);
    EXPECT_EQ(Now(), (Flags{true, false, true}));
    Leap();
    const glm::vec3 leapt = man.transform().localPosition();
    RiderAt(-15.0f);
    scene.RunSteps(5);
    EXPECT_EQ(Now(), (Flags{true, false, true}));
    EXPECT_FALSE(Locked());
    EXPECT_EQ(man.transform().localPosition(), leapt);

    // Beyond signalDistance: standing, the fright over, upright in its place again.
    RiderAt(-40.0f);
    scene.RunSteps(1);
    EXPECT_EQ(Now(), (Flags{false, true, false}));
    EXPECT_TRUE(Locked());
    EXPECT_NEAR(man.transform().localPosition().z, leapt.z, 1e-4f);
}

TEST_F(PedestrianTest, ACarInItsTriggerFrightensNobody) {
    scene.AddCar(kStand + glm::vec3(-3.0f, 1.0f, 0.0f));
    scene.RunSteps(3);
    EXPECT_EQ(Now(), (Flags{false, true, false}));
    EXPECT_TRUE(scene.audio->playedOnce().empty());
}

TEST_F(PedestrianTest, FallingAsleepItGoesBackToItsPlace) {
    IntoItsTrigger();
    scene.RunSteps(2);
    Leap();
    man.SetEnabled(false);
    EXPECT_EQ(man.transform().localPosition(), kStand);
    EXPECT_NEAR(man.transform().localEulerAngles().y, kYaw, 1e-3f);
}

std::shared_ptr<engine::render::Texture> Cloth(std::uint32_t rgba) {
    return engine::render::Texture::FromPixels(1, 1, {rgba});
}

class CityPedestrianTest : public testing::Test {
  protected:
    CityPedestrianTest() {
        engine::Random::Seed(3);
        auto material = std::make_shared<engine::render::Material>("Clothes");
        clothes = material.get();
        man = &AddFigure<MiamiManScript>(scene, [material](MiamiManScript& script) {
            for (const char* part : {"Body", "Head"}) {
                engine::GameObject* object = engine::GameObject::Create(part, &script.transform());
                auto* renderer = object->AddComponent<engine::render::MeshRenderer>();
                renderer->SetSharedMaterial(material);
                script.manMesh.push_back(renderer);
            }
            script.texture_1 = Cloth(0xff0000ffu);
            script.texture_2 = Cloth(0xff00ff00u);
            script.texture_3 = Cloth(0xffff0000u);
            script.texture_4 = Cloth(0xff00ffffu);
        });
    }

    bool Drawn() const { return man->manMesh[0]->enabled() && man->manMesh[1]->enabled(); }
    bool Hidden() const { return !man->manMesh[0]->enabled() && !man->manMesh[1]->enabled(); }
    void RiderAt(float distance) {
        scene.PlaceRider(kStand + glm::vec3(0.0f, 0.0f, distance));
        scene.RunSteps(1);
    }

    SceneryScene scene;
    MiamiManScript* man = nullptr;
    engine::render::Material* clothes = nullptr;
};

TEST_F(CityPedestrianTest, DrawnOnlyWithinVisibleDistance) {
    // Built far from the rider: hidden from the start, before its first step.
    EXPECT_TRUE(Hidden());
    RiderAt(man->visibleDistance - 0.5f);
    EXPECT_TRUE(Drawn());
    RiderAt(man->visibleDistance);
    EXPECT_TRUE(Hidden());
    RiderAt(man->visibleDistance + 100.0f);
    EXPECT_TRUE(Hidden());
}

TEST_F(CityPedestrianTest, EveryTimeItComesIntoViewItsClothesAreDrawnAgain) {
    std::set<const engine::render::Texture*> worn;
    for (int visit = 0; visit < 12; ++visit) {
        RiderAt(man->visibleDistance + 10.0f);
        clothes->mainTexture = nullptr;
        RiderAt(man->visibleDistance * 0.5f);
        ASSERT_NE(clothes->mainTexture, nullptr) << "visit " << visit;
        worn.insert(clothes->mainTexture.get());
        // In view, its clothes stay the ones drawn.
        const auto drawn = clothes->mainTexture;
        RiderAt(man->visibleDistance * 0.3f);
        EXPECT_EQ(clothes->mainTexture, drawn);
    }
    EXPECT_GE(worn.size(), 3u);
}

}  // namespace
}  // namespace game
