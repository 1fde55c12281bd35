#include "engine/ui/Toggle.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine::ui {
namespace {
// Every toggle alive, inactive ones too: a radio group may sit in a hidden menu page.
std::vector<Toggle*>& AllToggles() {
    static std::vector<Toggle*> toggles;
    return toggles;
}
}  // namespace

Toggle::Toggle() {
    AllToggles().push_back(this);
}

Toggle::~Toggle() {
    std::erase(AllToggles(), this);
}

void Toggle::SetValue(bool on) {
    if (on == value_)
        return;
    value_ = on;
    ShowCheckmark();
    if (on && group != 0) {
        for (Toggle* other : std::vector<Toggle*>(AllToggles())) {
            if (other != this && other->group == group)
                other->SetValue(false);
        }
    }
    if (onChange)
        onChange(on);
}

void Toggle::Start() {
    Selectable::Start();
    ShowCheckmark();
}

void Toggle::OnClick() {
    if (group != 0 && value_)
        return;
    SetValue(!value_);
}

void Toggle::ShowCheckmark() {
    if (checkmark)
        checkmark->SetActive(value_);
}

}  // namespace engine::ui
