#include "game/modes/StartSavannaStage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/core/SettingsKeys.h"
#include "game/hud/GameUIBtnsScript.h"

namespace game {

void StartSavannaStage::Awake() {
    keys::AllowPlayJungle.Set(keys::AllowShowTutorial.Exists() ? 1 : 0);
}

void StartSavannaStage::Start() {
    if (keys::AllowStartBtnJungle.Get() != 0) return;
    startGameLbl->SetEnabled(false);
    const auto& children = startGameLbl->transform().children();
    if (!children.empty()) children.front()->gameObject().SetActive(false);
}

void StartSavannaStage::FixedUpdate() {
    if (!allowStart || keys::AllowStartBtnJungle.Get() != 0 || keys::AllowPlayJungle.Get() != 1)
        return;
    allowStart = false;
    startBtnUIBtnsScript->StartGameBtn();
}

}  // namespace game
