// The ride's view behind the HUD on every screen from a 4:3 tablet to a 19.5:9 phone: for each
// bike, riding in any lane, the pedals and the horn and wheelie buttons leave both mirrors
// and the lanes ahead, with the cars in them, in sight.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Widget.h"
#include "game/content/art/Tuning.h"
#include "game/content/bikes/MotorbikeTemplate.h"
#include "game/content/hud/GameHud.h"
#include "game/core/GameNames.h"
#include "game/core/SettingsKeys.h"
#include "game/ride/PlayerControls.h"
#include "game/traffic/CarPoolManager.h"
#include "tests/support/HeadlessGame.h"

namespace game::content {
namespace {

constexpr float kHeight = 720.0f;
constexpr float kMirrorRoom = 8.0f;  ///< virtual pixels between a mirror and a button

class RideViewLayoutTest : public testing::TestWithParam<std::string_view>,
                           protected testsupport::HeadlessGame {
  protected:
    RideViewLayoutTest() : HeadlessGame({.audio = false}) {
        keys::MotorbikeName.Set(std::string(GetParam()));
        engine.SetPhysics(std::make_unique<engine::PhysicsWorld>());
        BuildGameHud();
        engine::GameObject::Create("PoolManager")->AddComponent<CarPoolManager>();
        engine::GameObject* road = engine::GameObject::Create("Road");
        road->tag = "Road";
        engine::GameObject::Create("TargetDirection", &road->transform());
        player = engine::Instantiate(MotorbikeTemplate(GetParam()));
        player->name = "Player";
    }
    ~RideViewLayoutTest() override {
        engine::render::Screen::SetSize(1280, 720);
        engine::render::Canvas::Current().SetVirtualSize({1280.0f, kHeight});
        engine::render::Canvas::Current().SetWindowSize({1280.0f, kHeight});
    }

    /// Lays the HUD out on a screen this wide (720 high) after two seconds of riding at the
    /// lowest speed, the widest view, with the camera settled at its resting pitch.
    void Show(float width) {
        engine::render::Screen::SetSize(static_cast<int>(width), static_cast<int>(kHeight));
        engine::render::Canvas::Current().SetVirtualSize({width, kHeight});
        engine::render::Canvas::Current().SetWindowSize({width, kHeight});
        engine.RunFrames(120, 1.0f / 60.0f);
        width_ = width;
    }

    /// Where a world point shows on the HUD's canvas (virtual pixels, y down).
    glm::vec2 OnScreen(const glm::vec3& world) const {
        const glm::vec3 v = engine::render::Camera::main()->WorldToViewportPoint(world);
        return {v.x * width_, (1.0f - v.y) * kHeight};
    }

    engine::ui::Rect RectOf(const char* name) const {
        return engine::GameObject::Find(name)->GetComponent<engine::ui::Widget>()->rect();
    }

    /// The mirror glass's rectangle on the screen.
    engine::ui::Rect MirrorOnScreen(const char* name) const {
        const engine::GameObject& glass = *engine::GameObject::Find(name);
        const auto& mesh = *glass.GetComponent<engine::render::MeshRenderer>()->mesh;
        engine::ui::Rect r{glm::vec2(1e9f), glm::vec2(-1e9f)};
        for (const glm::vec3& p : mesh.positions) {
            const glm::vec2 s =
                OnScreen(glm::vec3(glass.transform().localToWorldMatrix() * glm::vec4(p, 1.0f)));
            r.min = glm::min(r.min, s);
            r.max = glm::max(r.max, s);
        }
        return r;
    }

    static bool Overlap(const engine::ui::Rect& a, const engine::ui::Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    }
    static bool Inside(const engine::ui::Rect& r, glm::vec2 p) {
        return p.x > r.min.x && p.x < r.max.x && p.y > r.min.y && p.y < r.max.y;
    }

    engine::GameObject* player = nullptr;
    float width_ = 1280.0f;
};

TEST_P(RideViewLayoutTest, TheRideButtonsLeaveTheMirrorsAndTheLanesAheadInSight) {
    auto& rider = *player->GetComponent<PlayerControls>();
    const auto& lanes = Tuning::Game().highway.laneCenters;
    for (float width : {960.0f, 1280.0f, 1560.0f}) {
        for (float riderLane : lanes) {
            SCOPED_TRACE("canvas " + std::to_string(static_cast<int>(width)) +
                         " x 720, in the lane at " + std::to_string(riderLane));
            // The rider's right is world -x.
            rider.PartialDist = rider.HorizontalMoveValue = -riderLane;
            Show(width);
            const std::vector<engine::ui::Rect> buttons{
                RectOf(kHornButtonName), RectOf(kWheelieButtonName), RectOf(kBrakeButtonName),
                RectOf(kThrottleButtonName)};
            for (const char* mirror : {"MirrorGlass_Left", "MirrorGlass_Right"}) {
                engine::ui::Rect glass = MirrorOnScreen(mirror);
                ASSERT_GT(glass.size().x, 10.0f) << mirror << " is in view";
                // With a little room, not just clear by a pixel.
                glass.min -= glm::vec2(kMirrorRoom);
                glass.max += glm::vec2(kMirrorRoom);
                for (const engine::ui::Rect& button : buttons)
                    EXPECT_FALSE(Overlap(glass, button)) << mirror;
            }
            // Every lane, its road and a car's roof over it, from a few bike lengths ahead
            // of the bike to the fog.
            const glm::vec3 at = player->transform().position();
            ASSERT_NEAR(at.x, riderLane, 0.01f);
            for (float lane : lanes)
                for (float height : {0.0f, 1.5f})
                    for (float ahead = 10.0f; ahead <= 500.0f; ahead += 5.0f)
                        for (const engine::ui::Rect& button : buttons)
                            EXPECT_FALSE(Inside(button, OnScreen({lane, height, at.z - ahead})))
                                << "lane at " << lane << ", " << height << " up, " << ahead
                                << " ahead";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Bikes, RideViewLayoutTest, testing::ValuesIn(kMotorbikeNames),
                         [](const testing::TestParamInfo<std::string_view>& info) {
                             return std::string(info.param);
                         });

}  // namespace
}  // namespace game::content
