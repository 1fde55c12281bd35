#include "game/content/modes/TimeTrialTemplate.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/content/modes/CheckpointGate.h"
#include "game/content/modes/GhostBike.h"
#include "game/content/modes/TimeTrialSounds.h"
#include "game/core/GameNames.h"
#include "game/core/SettingsKeys.h"
#include "game/modes/FloatingLabelPrefab.h"
#include "game/modes/TimeTrialController.h"
#include "game/modes/TimeTrialSplits.h"

namespace game::content {
namespace {

constexpr glm::vec4 kGoGreen{0.3f, 1.0f, 0.4f, 1.0f};
constexpr glm::vec4 kBonusYellow{1.0f, 0.86f, 0.16f, 1.0f};
constexpr glm::vec4 kTimeBlue{0.45f, 0.85f, 1.0f, 1.0f};
constexpr glm::vec4 kTimeUpRed{1.0f, 0.3f, 0.25f, 1.0f};
constexpr glm::vec4 kAheadGreen{0.2f, 1.0f, 0.35f, 1.0f};
constexpr glm::vec4 kBehindRed{1.0f, 0.28f, 0.22f, 1.0f};

engine::Prefab Label(const char* name, glm::vec2 position, float fontSize, glm::vec4 color,
                     const char* text, float lifetime, float rise) {
    FloatingLabelLook look;
    look.position = position;
    look.fontSize = fontSize;
    look.color = color;
    look.text = text;
    look.lifetime = lifetime;
    look.riseHeight = rise;
    return FloatingLabelPrefab(name, look);
}

engine::AudioSource* Source(engine::GameObject& object, bool loop) {
    auto* source = object.AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->loop = loop;
    return source;
}

engine::GameObject* Build(engine::Transform* parent) {
    auto* object =
        engine::GameObject::Create(std::string(object_name::TimeTrialController), parent);
    auto* trial = object->AddComponent<TimeTrialController>();
    trial->destinationPointPrefab = CheckpointGate();
    trial->winBgMusicList = sounds::VictoryMusic();
    trial->loseMusic = sounds::LossMusic();
    trial->closeOvertakeSound = sounds::StartSignal();
    trial->audioSourceCur = Source(*object, false);
    trial->audioSourceBgMusic = Source(*object, true);
    trial->goLbl = Label("GoLbl", {0.0f, -40.0f}, 110.0f, kGoGreen, "GO!", 1.2f, 60.0f);
    trial->addedNextIntervalTimeLabel_R =
        Label("AddedNextIntervalTimeLabel_R", {230.0f, 30.0f}, 56.0f, kTimeBlue, "", 1.6f, 90.0f);
    trial->addedCheckPointBonusScoreLabel_L = Label(
        "AddedCheckPointBonusScoreLabel_L", {-230.0f, 30.0f}, 56.0f, kBonusYellow, "", 1.6f, 90.0f);
    trial->timeIsUpLabel =
        Label("TimeIsUpLabel", {0.0f, -40.0f}, 84.0f, kTimeUpRed, "TIME IS UP", 2.5f, 40.0f);

    auto* splits = object->AddComponent<TimeTrialSplits>();
    splits->controller = trial;
    splits->ghostBikePrefab = GhostBike(keys::MotorbikeName.Get());
    splits->splitLabelAhead =
        Label("SplitLabelAhead", {0.0f, -150.0f}, 52.0f, kAheadGreen, "", 2.5f, 30.0f);
    splits->splitLabelBehind =
        Label("SplitLabelBehind", {0.0f, -150.0f}, 52.0f, kBehindRed, "", 2.5f, 30.0f);
    trial->splits = splits;
    return object;
}

}  // namespace

engine::Prefab TimeTrialControllerTemplate() {
    return {std::string(object_name::TimeTrialController), Build};
}

}  // namespace game::content
