#include "game/content/hud/ModeHud.h"

#include "engine/core/GameObject.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/content/hud/GameHud.h"
#include "game/content/hud/ModeSprites.h"
#include "game/content/hud/PursuitPanel.h"
#include "game/content/hud/TimeTrialHud.h"
#include "game/content/hud/TutorialPanel.h"

namespace game::content {

void AttachModeHud(const GameHud& hud) {
    AddModeSprites(engine::ui::SpriteAtlas::Current());
    engine::Transform& root = hud.root->transform();
    BuildTimeTrialHud(root, *hud.controller);
    BuildPursuitPanel(root);
    BuildStartButton(root);
    BuildTutorialPanel(root);
}

}  // namespace game::content
