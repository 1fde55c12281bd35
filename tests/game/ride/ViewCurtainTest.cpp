// The ride's first frame is drawn blank: the rider's camera sees no layer and the HUD is off,
// and both are back for the second frame's drawing.
#include "game/ride/ViewCurtain.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRoot.h"
#include "tests/support/HeadlessGame.h"

namespace game {
namespace {

TEST(ViewCurtainTest, TheFirstFrameIsDrawnBlankAndTheSecondAsTheRideIs) {
    testsupport::HeadlessGame game;
    game.engine.BeginConstruction();
    auto* hud = engine::GameObject::Create("GUI_CONTROLLER")->AddComponent<engine::ui::UiRoot>();
    engine::GameObject* rider = engine::GameObject::Create("Player");
    engine::GameObject* eye = engine::GameObject::Create("Camera", &rider->transform());
    eye->tag = "MainCamera";
    auto* view = eye->AddComponent<engine::render::Camera>();
    view->cullingMask = 0x00ffu;
    AddViewCurtain(*rider, *view);
    game.engine.EndConstruction();

    game.engine.RunFrame(1.0f / 60.0f);  // drawn as it ends
    EXPECT_EQ(view->cullingMask, 0u);
    EXPECT_FALSE(hud->enabled());
    EXPECT_EQ(engine::render::Camera::main(), view) << "still the view the ride is seen through";

    game.engine.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(view->cullingMask, 0x00ffu);
    EXPECT_TRUE(hud->enabled());
    game.engine.RunFrames(3, 1.0f / 60.0f);
    EXPECT_EQ(view->cullingMask, 0x00ffu);
    EXPECT_TRUE(hud->enabled());
}

}  // namespace
}  // namespace game
