#include "game/ride/ViewCurtain.h"

#include "engine/core/GameObject.h"
#include "engine/core/RequiredLookup.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRoot.h"
#include "game/core/GameNames.h"

namespace game {

void ViewCurtain::Start() {
    if (!hud)
        hud = &engine::FindRequiredComponent<engine::ui::UiRoot>(*this, object_name::GuiController);
    cullingMask_ = view->cullingMask;
    view->cullingMask = 0;
    hud->SetEnabled(false);
}

void ViewCurtain::Update() {
    // The first frame's updates run before it is drawn: the curtain opens on the next one.
    if (firstFrame_) {
        firstFrame_ = false;
        return;
    }
    view->cullingMask = cullingMask_;
    hud->SetEnabled(true);
    SetEnabled(false);
}

ViewCurtain& AddViewCurtain(engine::GameObject& rider, engine::render::Camera& view) {
    auto* curtain = rider.AddComponent<ViewCurtain>();
    curtain->view = &view;
    return *curtain;
}

}  // namespace game
