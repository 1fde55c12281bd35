#include "game/content/menu/MenuWidgets.h"

#include <cmath>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/synth/Envelope.h"
#include "engine/audio/synth/Mixing.h"
#include "engine/audio/synth/Noise.h"
#include "engine/audio/synth/Oscillator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonScale.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/content/art/WidgetParts.h"
#include "game/content/menu/MenuSprites.h"
#include "game/menu/MainMenuBtnsScript.h"

namespace game::content {

using engine::ui::Anchor;

engine::GameObject* AddPage(const std::string& name, engine::Transform& parent) {
    auto* page =
        AddWidget<engine::ui::Panel>(name, parent, Anchor::Stretch, {0.0f, 0.0f}, {0.0f, 0.0f});
    page->gameObject().AddComponent<engine::ui::FocusScope>();
    return &page->gameObject();
}

engine::GameObject* AddDimmedPage(const std::string& name, engine::Transform& parent) {
    engine::GameObject* page = AddPage(name, parent);
    page->GetComponent<engine::ui::Panel>()->color = {0.02f, 0.03f, 0.06f, 0.5f};
    return page;
}

engine::GameObject* AddCard(const std::string& name, engine::Transform& parent, Anchor anchor,
                            glm::vec2 position, glm::vec2 size) {
    return &AddSprite(name, parent, anchor, position, size, RoundedShapeFor(size),
                      menu_colors::Card)
                ->gameObject();
}

void AddTitle(engine::Transform& page, const std::string& text) {
    AddLabel("Title", page, Anchor::TopLeft, {48.0f, 30.0f}, 46.0f, text, menu_colors::Gold, true,
             engine::render::TextAlign::Left);
    AddSprite("TitleRule", page, Anchor::TopLeft, {50.0f, 84.0f}, {120.0f, 6.0f}, "",
              menu_colors::Accent)
        ->raycastTarget = false;
}

void BindAction(const MenuBuild& menu, engine::ui::Button& button, std::function<void()> action) {
    button.onClick = [clicks = menu.clicks, click = menu.click, action = std::move(action)] {
        if (clicks && click) clicks->PlayOneShot(click);
        action();
    };
}

MainMenuBtnsScript* BindButton(const MenuBuild& menu, engine::ui::Button& button,
                               void (MainMenuBtnsScript::*method)()) {
    auto* script = button.gameObject().AddComponent<MainMenuBtnsScript>();
    BindAction(menu, button, [script, method] { (script->*method)(); });
    return script;
}

namespace {

/// The button's face: the rounded back, the icon and the caption.
engine::ui::Button* AddButtonFace(const std::string& name, engine::Transform& parent, Anchor anchor,
                                  glm::vec2 position, glm::vec2 size, const std::string& caption,
                                  const ButtonLook& look) {
    engine::ui::Sprite* back =
        AddSprite(name, parent, anchor, position, size, RoundedShapeFor(size), look.color);
    engine::Transform& t = back->transform();
    const float iconSize = std::min(size.y * 0.56f, 52.0f);
    float captionShift = 0.0f;
    if (look.icon) {
        const glm::vec2 iconAt = caption.empty()
                                     ? glm::vec2(0.0f)
                                     : glm::vec2(-size.x * 0.5f + 18.0f + iconSize * 0.5f, 0.0f);
        AddSprite("Icon", t, Anchor::Center, iconAt, {iconSize, iconSize}, look.icon,
                  menu_colors::Text)
            ->raycastTarget = false;
        captionShift = (iconSize + 10.0f) * 0.5f;
    }
    if (!caption.empty())
        AddLabel("Caption", t, Anchor::Center, {captionShift, 0.0f}, look.fontSize, caption,
                 menu_colors::Text, true);
    auto* button = back->gameObject().AddComponent<engine::ui::Button>();
    back->gameObject().AddComponent<engine::ui::ButtonScale>();
    return button;
}

}  // namespace

engine::ui::Button* AddMenuButton(const MenuBuild& menu, const std::string& name,
                                  engine::Transform& parent, Anchor anchor, glm::vec2 position,
                                  glm::vec2 size, const std::string& caption,
                                  void (MainMenuBtnsScript::*method)(), const ButtonLook& look) {
    engine::ui::Button* button = AddButtonFace(name, parent, anchor, position, size, caption, look);
    BindButton(menu, *button, method);
    return button;
}

engine::ui::Button* AddMenuButton(const MenuBuild& menu, const std::string& name,
                                  engine::Transform& parent, Anchor anchor, glm::vec2 position,
                                  glm::vec2 size, const std::string& caption,
                                  std::function<void()> action, const ButtonLook& look) {
    engine::ui::Button* button = AddButtonFace(name, parent, anchor, position, size, caption, look);
    BindAction(menu, *button, std::move(action));
    return button;
}

std::shared_ptr<engine::AudioClip> MenuClickSound() {
    namespace synth = engine::synth;
    static const std::shared_ptr<engine::AudioClip> click = [] {
        // A soft wooden tick: a quick falling tone over a breath of filtered noise.
        synth::Samples tone = synth::Tone(synth::Waveform::Sine, 0.06, 1400.0f, 700.0f);
        synth::Envelope{0.001f, 0.05f, 0.0f, 0.01f}.Apply(tone, 0.001);
        synth::Samples air = synth::Noise(synth::NoiseColor::Pink, 0.03, 7);
        synth::Envelope{0.001f, 0.02f, 0.0f, 0.005f}.Apply(air, 0.001);
        synth::MixInto(tone, air, 0, 0.35f);
        synth::Normalize(tone, 0.35f);
        return engine::AudioClip::Create("MenuClick", std::move(tone), synth::kSampleRate);
    }();
    return click;
}

}  // namespace game::content
