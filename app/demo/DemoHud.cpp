#include "app/demo/DemoHud.h"

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"

namespace demo {

using engine::GameObject;
using engine::Transform;
namespace ui = engine::ui;

namespace {

constexpr float kBendDistance = 120.0f;  ///< metres over which the bend grows one offset
constexpr float kMaxSideBend = 40.0f;    ///< metres of offset at the bend distance

ui::Label* AddLabel(Transform& parent, const char* name, const char* text, float size) {
    auto* label = GameObject::Create(name, &parent)->AddComponent<ui::Label>();
    label->text = text;
    label->fontSize = size;
    label->bold = true;
    return label;
}

}  // namespace

void ApplyBend(float amount) {
    const float side = engine::math::ULerp(-kMaxSideBend, kMaxSideBend, amount);
    // A little downhill too: the road drops away over a crest into the fog.
    engine::render::Shader::SetGlobalVector("_QOffset", {side, -0.5f, 0.0f, 0.0f});
    engine::render::Shader::SetGlobalFloat("_Dist", kBendDistance);
}

void BuildDemoHud(engine::render::ParticleSystem& sparks) {
    auto* root = GameObject::Create("DemoHud");
    root->AddComponent<ui::UiRoot>();
    Transform& top = root->transform();

    auto* title = AddLabel(top, "TitleLabel", "TILTRIDE", 72.0f);
    title->anchor = ui::Anchor::Top;
    title->position = {0.0f, 24.0f};
    title->pivot = glm::vec2(0.5f, 0.0f);
    auto* subtitle = AddLabel(top, "SubtitleLabel", "render demo", 30.0f);
    subtitle->anchor = ui::Anchor::Top;
    subtitle->position = {0.0f, 104.0f};
    subtitle->pivot = glm::vec2(0.5f, 0.0f);
    subtitle->bold = false;

    auto* buttonObject = GameObject::Create("SparksButton", &top);
    auto* face = buttonObject->AddComponent<ui::Panel>();
    face->color = {0.95f, 0.45f, 0.1f, 0.9f};
    face->raycastTarget = true;
    face->anchor = ui::Anchor::BottomLeft;
    face->position = {40.0f, -40.0f};
    face->size = {220.0f, 90.0f};
    auto* button = buttonObject->AddComponent<ui::Button>();
    button->onClick = [&sparks] { sparks.Emit(80); };
    AddLabel(buttonObject->transform(), "SparksLabel", "SPARKS", 36.0f);

    auto* trackObject = GameObject::Create("BendSlider", &top);
    auto* track = trackObject->AddComponent<ui::Panel>();
    track->color = {0.1f, 0.12f, 0.16f, 0.6f};
    track->raycastTarget = true;
    track->anchor = ui::Anchor::BottomRight;
    track->position = {-40.0f, -70.0f};
    track->size = {360.0f, 30.0f};
    auto* slider = trackObject->AddComponent<ui::Slider>();
    auto* fill = GameObject::Create("Fill", &trackObject->transform())->AddComponent<ui::Sprite>();
    fill->anchor = ui::Anchor::Stretch;
    fill->color = {0.3f, 0.75f, 1.0f, 0.9f};
    fill->raycastTarget = false;
    auto* thumb = GameObject::Create("Thumb", &trackObject->transform())->AddComponent<ui::Panel>();
    thumb->anchor = ui::Anchor::Left;
    thumb->pivot = glm::vec2(0.5f, 0.5f);
    thumb->size = {40.0f, 56.0f};
    thumb->color = {1.0f, 1.0f, 1.0f, 1.0f};
    slider->fill = fill;
    slider->thumb = thumb;
    slider->SetValue(kStartBend);
    slider->onChange = [](float value) { ApplyBend(value); };
    auto* caption = AddLabel(trackObject->transform(), "BendLabel", "BEND", 26.0f);
    caption->anchor = ui::Anchor::Top;
    caption->pivot = glm::vec2(0.5f, 1.0f);
    caption->position = {0.0f, -12.0f};
}

}  // namespace demo
