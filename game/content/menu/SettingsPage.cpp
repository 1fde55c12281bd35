// The settings page: the graphics quality (low, medium, high) as a radio group, the sun
// flare option at high quality, and the music and sound volumes as sliders with a step
// button either side, which is how a keyboard or a pad moves them.
#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonScale.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "game/content/art/WidgetParts.h"
#include "game/content/controls/ControlsPanel.h"
#include "game/content/menu/MainMenuNames.h"
#include "game/content/menu/MainMenuPages.h"
#include "game/content/menu/MenuWidgets.h"
#include "game/content/progress/ProgressSprites.h"
#include "game/controls/ControlsPage.h"
#include "game/core/SettingsKeys.h"
#include "game/menu/MainMenuBtnsScript.h"
#include "game/menu/MainMenuUIController.h"

namespace game::content {
namespace {

using engine::render::TextAlign;
using engine::ui::Anchor;
using Btn = MainMenuBtnsScript;
namespace names = menu_names;

constexpr glm::vec2 kCardSize{820.0f, 450.0f};
constexpr float kRowLeft = 40.0f;
constexpr float kControlsLeft = 250.0f;
constexpr glm::vec2 kOptionSize{172.0f, 64.0f};
constexpr float kOptionPitch = 186.0f;
constexpr float kSliderWidth = 320.0f;
constexpr float kVolumeStep = 0.1f;
constexpr int kGraphicsGroup = 7;

void AddRowName(engine::Transform& card, const char* text, float y) {
    AddLabel(std::string(text) + "Name", card, Anchor::TopLeft, {kRowLeft, y - 13.0f}, 26.0f, text,
             menu_colors::Text, true, TextAlign::Left);
}

/// An option: a button with a tick box and a caption. The box's toggle only shows the
/// state the menu gives it; the press goes to the button's method.
engine::ui::Toggle* AddOption(const MenuBuild& menu, engine::Transform& parent,
                              const std::string& name, glm::vec2 at, glm::vec2 size,
                              const std::string& caption, void (Btn::*press)(), int group) {
    engine::ui::Button* button = AddMenuButton(menu, name, parent, Anchor::TopLeft, at, size, "",
                                               press, {.color = menu_colors::Button});
    engine::Transform& t = button->transform();
    engine::ui::Sprite* box = AddSprite("Box", t, Anchor::Left, {14.0f, 0.0f}, {36.0f, 36.0f},
                                        "menu_tile", menu_colors::Track);
    box->raycastTarget = false;
    engine::ui::Sprite* tick = AddSprite("Tick", box->transform(), Anchor::Center, {0.0f, 0.0f},
                                         {34.0f, 34.0f}, kChallengeTickIcon, menu_colors::Accent);
    tick->raycastTarget = false;
    auto* toggle = box->gameObject().AddComponent<engine::ui::Toggle>();
    toggle->group = group;
    toggle->checkmark = &tick->gameObject();
    toggle->navigable = false;
    AddLabel("Caption", t, Anchor::Left, {62.0f, 0.0f}, 24.0f, caption, menu_colors::Text, true,
             TextAlign::Left);
    return toggle;
}

engine::ui::Slider* AddVolume(const MenuBuild& menu, engine::Transform& card, const char* title,
                              const char* sliderName, const char* downName, const char* upName,
                              float y, void (Btn::*onChange)()) {
    AddRowName(card, title, y);
    engine::ui::Sprite* track =
        AddSprite(sliderName, card, Anchor::TopLeft, {kControlsLeft + 88.0f, y - 14.0f},
                  {kSliderWidth, 28.0f}, "", menu_colors::Track);
    engine::Transform& t = track->transform();
    engine::ui::Sprite* fill =
        AddSprite("Fill", t, Anchor::Stretch, {0.0f, 0.0f}, {0.0f, 0.0f}, "", menu_colors::Accent);
    fill->raycastTarget = false;
    engine::ui::Sprite* thumb = AddSprite("Thumb", t, Anchor::Left, {0.0f, 0.0f}, {40.0f, 40.0f},
                                          "circle", menu_colors::Text);
    thumb->pivot = glm::vec2(0.5f);
    thumb->raycastTarget = false;
    auto* slider = track->gameObject().AddComponent<engine::ui::Slider>();
    slider->fill = fill;
    slider->thumb = thumb;
    // Dragged by a pointer only: the keys move it with the buttons either side.
    slider->navigable = false;
    auto* script = track->gameObject().AddComponent<MainMenuBtnsScript>();
    slider->onChange = [script, onChange](float) { (script->*onChange)(); };
    const glm::vec2 stepSize{60.0f, 52.0f};
    AddMenuButton(menu, downName, card, Anchor::TopLeft, {kControlsLeft, y - 26.0f}, stepSize, "-",
                  [slider] { slider->SetValue(slider->value() - kVolumeStep); },
                  {.fontSize = 34.0f});
    AddMenuButton(menu, upName, card, Anchor::TopLeft,
                  {kControlsLeft + 116.0f + kSliderWidth, y - 26.0f}, stepSize, "+",
                  [slider] { slider->SetValue(slider->value() + kVolumeStep); },
                  {.fontSize = 34.0f});
    return slider;
}

/// The render scale's choices in the order a press steps through them: automatic (the frame
/// rate chooses), then the world drawn at a fixed share of the window.
constexpr std::array<int, 7> kRenderScales{
    engine::render::QualitySettings::kAutoRenderScale, 100, 90, 80, 70, 60, 50};

std::string RenderScaleCaption(int scale) {
    return scale == engine::render::QualitySettings::kAutoRenderScale
               ? std::string("SCALE AUTO")
               : "SCALE " + std::to_string(scale) + "%";
}

/// Steps to the next render scale, stores it and puts it in force at once.
void StepRenderScale(engine::ui::Label& caption) {
    const int stored = keys::RenderScale.Get();
    const auto at = std::find(kRenderScales.begin(), kRenderScales.end(), stored);
    const int next =
        at == kRenderScales.end() || at + 1 == kRenderScales.end() ? kRenderScales[0] : *(at + 1);
    keys::RenderScale.Set(next);
    engine::render::QualitySettings::SetRenderScale(next);
    caption.text = RenderScaleCaption(next);
}

}  // namespace

void BuildSettingsPage(const MenuBuild& menu) {
    MainMenuUIController& controller = *menu.controller;
    engine::GameObject* page = AddDimmedPage(names::SettingsPage, *menu.root);
    controller.settingsMenuPanel = page;
    engine::Transform& t = page->transform();
    AddTitle(t, "SETTINGS");
    engine::GameObject* card = AddCard("SettingsCard", t, Anchor::Center, {0.0f, -6.0f}, kCardSize);
    engine::Transform& c = card->transform();

    constexpr float kGraphicsY = 70.0f;
    AddRowName(c, "GRAPHICS", kGraphicsY);
    const float optionY = kGraphicsY - kOptionSize.y * 0.5f;
    controller.lowVideoSettingsCheckbox =
        AddOption(menu, c, names::LowGraphics, {kControlsLeft, optionY}, kOptionSize, "LOW",
                  &Btn::SetLowGraphicsSettings, kGraphicsGroup);
    controller.mediumVideoSettingsCheckbox =
        AddOption(menu, c, names::MediumGraphics, {kControlsLeft + kOptionPitch, optionY},
                  kOptionSize, "MEDIUM", &Btn::SetMediumGraphicsSettings, kGraphicsGroup);
    controller.highVideoSettingsCheckbox =
        AddOption(menu, c, names::HighGraphics, {kControlsLeft + 2.0f * kOptionPitch, optionY},
                  kOptionSize, "HIGH", &Btn::SetHighGraphicsSettings, kGraphicsGroup);

    // Last, as it shows at high quality only.
    constexpr float kFlareY = 370.0f;
    engine::GameObject* flareRow = engine::GameObject::Create("ShowSunLensFlareRow", &c);
    controller.showSunLensFlareGO = flareRow;
    AddRowName(flareRow->transform(), "SUN FLARE", kFlareY);
    controller.showSunLensFlareCheckbox =
        AddOption(menu, flareRow->transform(), Btn::kLensFlareOptionName,
                  {kControlsLeft, kFlareY - kOptionSize.y * 0.5f},
                  {kOptionPitch + kOptionSize.x, kOptionSize.y}, "LENS FLARE",
                  &Btn::SetSunLensFlareSettings, 0);

    controller.musicSlider = AddVolume(menu, c, "MUSIC", names::MusicSlider, names::MusicDown,
                                       names::MusicUp, 170.0f, &Btn::AudioSlider);
    controller.soundSlider = AddVolume(menu, c, "SOUND", names::SoundSlider, names::SoundDown,
                                       names::SoundUp, 270.0f, &Btn::SoundSlider);

    engine::ui::Button* back =
        AddMenuButton(menu, names::SettingsBack, t, Anchor::BottomLeft, {40.0f, -22.0f},
                      {220.0f, 76.0f}, "BACK", &Btn::BackBtnToMenu, {.fontSize = 28.0f});
    page->GetComponent<engine::ui::FocusScope>()->firstSelected = &back->gameObject();

    // The Controls page opens over this one and hands the focus back when it closes.
    controls::ControlsPage* controlsPage = BuildControlsPanel(*menu.root);
    controller.controlsPage = controlsPage;
    AddMenuButton(menu, names::ControlsBtn, t, Anchor::BottomRight, {-40.0f, -22.0f},
                  {240.0f, 76.0f}, "CONTROLS", [controlsPage] { controlsPage->Open(); },
                  {.fontSize = 28.0f});

    // The caption is found once the button exists; the press steps the scale and names it.
    auto caption = std::make_shared<engine::ui::Label*>(nullptr);
    engine::ui::Button* scale =
        AddMenuButton(menu, names::RenderScaleBtn, t, Anchor::BottomRight, {-300.0f, -22.0f},
                      {260.0f, 76.0f}, RenderScaleCaption(keys::RenderScale.Get()),
                      [caption] { StepRenderScale(**caption); }, {.fontSize = 26.0f});
    *caption = scale->gameObject().GetComponentInChildren<engine::ui::Label>();
}

}  // namespace game::content
