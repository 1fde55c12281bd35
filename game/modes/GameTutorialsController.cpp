#include "game/modes/GameTutorialsController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/TweenPlayer.h"
#include "game/core/SettingsKeys.h"

namespace game {

const char* TutorialStateName(TutorialState state) {
    switch (state) {
        case TutorialState::Shown:
            return "shown";
        case TutorialState::Closing:
            return "closing";
        case TutorialState::Hidden:
            return "hidden";
    }
    return "hidden";
}

void GameTutorialsController::Awake() {
    if (keys::AllowShowTutorial.Exists()) gameObject().SetActive(false);
}

void GameTutorialsController::Start() {
    ignoreBtn->onClick = [this] { IgnoreButton(); };
    dontShowBtn->onClick = [this] { DontShowButton(); };
    bgTC->onFinished = [this] { DiactivateTutorial(); };
}

void GameTutorialsController::IgnoreButton() {
    bgTC->PlayForward();
    keys::AllowPlayJungle.Set(1);
}

void GameTutorialsController::DontShowButton() {
    checkSprite->SetActive(true);
    Invoke(&GameTutorialsController::BG_TC, kCheckMarkSeconds);
}

void GameTutorialsController::BG_TC() {
    keys::AllowShowTutorial.Set(1);
    keys::AllowPlayJungle.Set(1);
    bgTC->PlayForward();
}

void GameTutorialsController::DiactivateTutorial() {
    gameObject().SetActive(false);
}

TutorialState GameTutorialsController::state() const {
    if (!gameObject().activeInHierarchy()) return TutorialState::Hidden;
    if (bgTC->playing() || IsInvoking(&GameTutorialsController::BG_TC))
        return TutorialState::Closing;
    return TutorialState::Shown;
}

}  // namespace game
