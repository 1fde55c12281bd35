#include "game/content/controls/ControlsWidgets.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "game/content/art/WidgetParts.h"

namespace game::content {
namespace {

using engine::render::TextAlign;
using engine::ui::Anchor;

constexpr glm::vec4 kButton{0.27f, 0.31f, 0.4f, 1.0f};
constexpr glm::vec4 kText{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kCaption{0.85f, 0.87f, 0.92f, 1.0f};
constexpr glm::vec4 kTrack{1.0f, 1.0f, 1.0f, 0.18f};
constexpr glm::vec4 kFill{1.0f, 0.76f, 0.28f, 1.0f};
constexpr glm::vec4 kBox{1.0f, 1.0f, 1.0f, 0.2f};
constexpr glm::vec4 kTick{1.0f, 0.76f, 0.28f, 1.0f};

constexpr float kBoxSize = 34.0f;
constexpr float kCaptionWidth = 150.0f;
constexpr float kStepSize = 40.0f;
constexpr float kTrackWidth = 220.0f;
constexpr float kTrackHeight = 16.0f;

}  // namespace

TextButton AddTextButton(const std::string& name, engine::Transform& parent, Anchor anchor,
                         glm::vec2 position, glm::vec2 size, const std::string& caption,
                         std::function<void()> onClick, float fontSize) {
    TextButton made;
    made.back = AddSprite(name, parent, anchor, position, size, "rounded", kButton);
    made.back->pivot = glm::vec2(0.5f, 0.5f);
    made.button = made.back->gameObject().AddComponent<engine::ui::Button>();
    made.button->onClick = std::move(onClick);
    made.caption = AddLabel("Caption", made.back->transform(), Anchor::Center, {0.0f, 0.0f},
                            fontSize, caption, kText, true);
    return made;
}

engine::ui::Toggle* AddCheckBox(const std::string& name, engine::Transform& parent, Anchor anchor,
                                glm::vec2 position, const std::string& caption, int group) {
    engine::ui::Sprite* box =
        AddSprite(name, parent, anchor, position, {kBoxSize, kBoxSize}, "rounded", kBox);
    box->pivot = glm::vec2(0.0f, 0.5f);
    auto* toggle = box->gameObject().AddComponent<engine::ui::Toggle>();
    toggle->group = group;
    toggle->checkmark =
        &AddSprite("Check", box->transform(), Anchor::Center, {0.0f, 0.0f},
                   {kBoxSize * 0.6f, kBoxSize * 0.6f}, group ? "circle" : "rounded", kTick)
             ->gameObject();
    toggle->checkmark->GetComponent<engine::ui::Sprite>()->raycastTarget = false;
    AddLabel("Caption", box->transform(), Anchor::Left, {kBoxSize + 12.0f, 0.0f}, 20.0f, caption,
             kCaption, false, TextAlign::Left)
        ->pivot = glm::vec2(0.0f, 0.5f);
    return toggle;
}

SliderRow AddSliderRow(const std::string& name, engine::Transform& parent, Anchor anchor,
                       glm::vec2 position, const std::string& caption, std::function<void()> onDown,
                       std::function<void()> onUp) {
    SliderRow row;
    auto* line = AddWidget<engine::ui::Widget>(name, parent, anchor, position, {560.0f, kStepSize});
    line->pivot = glm::vec2(0.0f, 0.5f);
    line->raycastTarget = false;
    engine::Transform& t = line->transform();
    AddLabel("Caption", t, Anchor::Left, {0.0f, 0.0f}, 20.0f, caption, kCaption, false,
             TextAlign::Left)
        ->pivot = glm::vec2(0.0f, 0.5f);
    const float downX = kCaptionWidth;
    row.down = AddTextButton(name + "Down", t, Anchor::Left, {downX + kStepSize * 0.5f, 0.0f},
                             {kStepSize, kStepSize}, "-", std::move(onDown), 26.0f)
                   .button;
    const float trackX = downX + kStepSize + 14.0f;
    engine::ui::Sprite* track =
        AddSprite(name + "Slider", t, Anchor::Left, {trackX + kTrackWidth * 0.5f, 0.0f},
                  {kTrackWidth, kTrackHeight}, "rounded", kTrack);
    track->pivot = glm::vec2(0.5f, 0.5f);
    row.slider = track->gameObject().AddComponent<engine::ui::Slider>();
    // The mouse drags it; the keyboard's and pad's focus takes the - and + buttons instead.
    row.slider->navigable = false;
    row.slider->fill = AddSprite("Fill", track->transform(), Anchor::Stretch, {0.0f, 0.0f},
                                 {0.0f, 0.0f}, "rounded", kFill);
    row.slider->fill->raycastTarget = false;
    engine::ui::Sprite* thumb = AddSprite("Thumb", track->transform(), Anchor::Left, {0.0f, 0.0f},
                                          {26.0f, 26.0f}, "circle", kText);
    thumb->raycastTarget = false;
    thumb->pivot = glm::vec2(0.5f, 0.5f);
    row.slider->thumb = thumb;
    const float upX = trackX + kTrackWidth + 14.0f;
    row.up = AddTextButton(name + "Up", t, Anchor::Left, {upX + kStepSize * 0.5f, 0.0f},
                           {kStepSize, kStepSize}, "+", std::move(onUp), 26.0f)
                 .button;
    row.value = AddLabel("Value", t, Anchor::Left, {upX + kStepSize + 16.0f, 0.0f}, 20.0f, "",
                         kText, true, TextAlign::Left);
    row.value->pivot = glm::vec2(0.0f, 0.5f);
    return row;
}

}  // namespace game::content
