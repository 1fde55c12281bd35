#include "tests/game/scenes/GameScreensScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputScript.h"
#include "engine/input/PlatformInput.h"
#include "engine/ui/ScriptHook.h"
#include "game/core/SettingsKeys.h"
#include "game/hud/GameUIController.h"
#include "game/menu/RideChoices.h"
#include "game/modes/GUIManagerUGUI.h"
#include "game/modes/GameOverMenu.h"
#include "game/modes/PlayerScoreUGUI.h"
#include "game/ride/PlayerControls.h"
#include "game/scenes/GameScene.h"

namespace game {
namespace {

constexpr const char* kSceneMarker = "SceneAsTheTestFoundIt";

}  // namespace

GameScreensScene::GameScreensScene() {
    RegisterGameScene();
    // As the main menu leaves them on a first run: money, medium graphics, music and sound.
    keys::WriteMissingFirstRunValues();
}

void GameScreensScene::Start(std::string_view modeName) {
    std::string error;
    ASSERT_TRUE(ApplyRideChoices(std::string(modeName), std::nullopt, std::nullopt, error))
        << error;
    engine.LoadSceneNow("Game");
    engine.RunFrame(kFrame);
    FindParts();
}

void GameScreensScene::FindParts() {
    // Marks the scene as it is now: a load of the next one takes the marker away.
    engine::GameObject::Create(kSceneMarker);
    engine::GameObject* riderObject = engine::GameObject::Find("Player");
    ASSERT_NE(riderObject, nullptr);
    rider = riderObject->GetComponent<PlayerControls>();
    score = riderObject->GetComponent<PlayerScoreUGUI>();
    hud = engine::GameObject::Find("GUI_CONTROLLER")->GetComponent<GameUIController>();
    manager = engine::GameObject::Find("GUIManager")->GetComponent<GUIManagerUGUI>();
    gameOver = hud->gameOverMenu->GetComponent<GameOverMenu>();
}

void GameScreensScene::Seconds(float seconds) {
    engine.RunFrames(static_cast<int>(std::lround(seconds / kFrame)), kFrame);
}

void GameScreensScene::Play(const std::string& lines) {
    const engine::InputScript script = engine::InputScript::Parse(lines);
    ASSERT_TRUE(script.ok()) << script.error();
    engine::ui::InstallScriptHook(input->PlayScript(script));
}

void GameScreensScene::Tap(std::string_view key) {
    const double now = engine.clock().unscaledTime;
    std::ostringstream lines;
    lines << "{\"t\": " << now << ", \"key\": \"" << key << "\", \"down\": true}\n"
          << "{\"t\": " << now + kFrame * 1.5 << ", \"key\": \"" << key << "\", \"down\": false}\n";
    Play(lines.str());
    engine.RunFrames(3, kFrame);
}

void GameScreensScene::Click(std::string_view objectName) {
    std::ostringstream line;
    line << "{\"t\": " << engine.clock().unscaledTime << ", \"click\": \"" << objectName << "\"}\n";
    Play(line.str());
    engine.RunFrame(kFrame);
}

void GameScreensScene::Crash(int points, float distance, float oppositeDirectionTime,
                             int closeOvertakes) {
    score->CurrentPlayerScore = points;
    score->Distance = distance;
    score->oppositeDirectionTime = oppositeDirectionTime;
    keys::CloseOvertakes.Set(closeOvertakes);
    rider->DieOf(CrashCause::Other);
}

void GameScreensScene::CrashAndCount(int points, float distance, float oppositeDirectionTime,
                                     int closeOvertakes) {
    Crash(points, distance, oppositeDirectionTime, closeOvertakes);
    // 1.7 s to the screen, 1.35 s of result lines, then the counting (at most 31 ticks of
    // three physics steps each for the money of any ride here).
    Seconds(1.7f + 1.35f + 2.0f);
}

bool GameScreensScene::WaitForReload(float seconds) {
    for (int frame = 0; frame <= std::lround(seconds / kFrame); ++frame) {
        if (!engine::GameObject::Find(kSceneMarker)) {
            engine.RunFrame(kFrame);  // the new scene's first frame
            FindParts();
            return true;
        }
        engine.RunFrame(kFrame);
    }
    return false;
}

bool GameScreensScene::Shown(std::string_view objectName) const {
    const engine::GameObject* object = engine::GameObject::Find(objectName);
    return object && object->activeInHierarchy();
}

std::string GameScreensScene::ActiveScene() {
    return engine.activeScene().name();
}

}  // namespace game
