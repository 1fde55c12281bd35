#include "engine/ui/UiRoot.h"

#include "engine/ui/UiPass.h"

namespace engine::ui {

void UiRoot::OnEnable() {
    UiPass::Get().Add(this);
}

void UiRoot::OnDisable() {
    UiPass::Get().Remove(this);
}

void UiRoot::Update() {
    if (UiPass::Get().IsLead(this))
        UiPass::Get().LayOutAndRoute();
}

void UiRoot::LateUpdate() {
    if (UiPass::Get().IsLead(this))
        UiPass::Get().Draw();
}

}  // namespace engine::ui
