// The info page (how to ride, the version, the makers' links) and the privacy page (the
// policy's text in a scrolling window, with a link to its web page when the build has one).
// A link without an address is left out rather than shown doing nothing.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "game/content/art/WidgetParts.h"
#include "game/content/menu/MainMenuNames.h"
#include "game/content/menu/MainMenuPages.h"
#include "game/content/menu/MenuSprites.h"
#include "game/content/menu/MenuWidgets.h"
#include "game/content/menu/PrivacyPolicyText.h"
#include "game/menu/ClickableLink.h"
#include "game/menu/MainMenuBtnsScript.h"
#include "game/menu/MainMenuUIController.h"
#include "game/menu/ScrollBarForeground2.h"
#include "game/menu/TextScroller.h"

namespace game::content {
namespace {

using engine::render::TextAlign;
using engine::ui::Anchor;
using Btn = MainMenuBtnsScript;
namespace names = menu_names;

constexpr glm::vec2 kCardSize{880.0f, 470.0f};
constexpr glm::vec2 kLinkButton{180.0f, 60.0f};
constexpr int kVisiblePolicyLines = 14;
constexpr float kPolicyFont = 22.0f;
/// The scroll bar's dressing puts the thumb's centre half this width in from the bar's left
/// edge, on its middle line, and moves it 333.7 down its length.
constexpr float kScrollBarWidth = 2.0f * ScrollBarForeground2::kThumbX;
constexpr float kScrollBarLength = 380.0f;

engine::ui::Button* AddBackButton(const MenuBuild& menu, engine::Transform& page,
                                  const char* name) {
    return AddMenuButton(menu, name, page, Anchor::BottomLeft, {40.0f, -22.0f}, {220.0f, 76.0f},
                         "BACK", &Btn::BackBtnToMenu, {.fontSize = 28.0f});
}

/// A label whose addresses open when clicked.
engine::ui::Label* AddLinkLine(engine::Transform& parent, const std::string& name, glm::vec2 at,
                               const std::string& text) {
    engine::ui::Label* label = AddLabel(name, parent, Anchor::TopLeft, at, 22.0f, text,
                                        {0.55f, 0.78f, 1.0f, 1.0f}, false, TextAlign::Left);
    label->raycastTarget = true;
    label->gameObject().AddComponent<ClickableLink>();
    return label;
}

/// A button at one end of the scroll bar, its arrow turned up or down.
void AddScrollButton(const MenuBuild& menu, engine::Transform& card, const char* name,
                     Anchor anchor, float turn, std::function<void()> scroll) {
    const float y = anchor == Anchor::TopRight ? 10.0f : -10.0f;
    engine::ui::Button* button =
        AddMenuButton(menu, name, card, anchor, {-14.0f, y}, {60.0f, 40.0f}, "", std::move(scroll));
    auto* arrow = AddSprite("Arrow", button->transform(), Anchor::Center, {0.0f, 0.0f},
                            {24.0f, 24.0f}, "arrow", menu_colors::Text);
    arrow->rotation = turn;
    arrow->raycastTarget = false;
}

}  // namespace

void BuildInfoPage(const MenuBuild& menu) {
    engine::GameObject* page = AddDimmedPage(names::InfoPage, *menu.root);
    menu.controller->infoPagePanel = page;
    engine::Transform& t = page->transform();
    AddTitle(t, "ABOUT TILTRIDE");
    engine::GameObject* card = AddCard("InfoCard", t, Anchor::Center, {0.0f, -10.0f}, kCardSize);
    engine::Transform& c = card->transform();
    AddLabel("HowTo", c, Anchor::TopLeft, {40.0f, 34.0f}, 24.0f, "HOW TO RIDE", menu_colors::Gold,
             true, TextAlign::Left);
    AddLabel("Rules", c, Anchor::TopLeft, {40.0f, 72.0f}, 21.0f,
             "Hold the throttle to speed up; brake to slow down. Brake hard at speed to drift.\n"
             "Tilt to steer across the lanes: the arrow keys, the mouse or a stick.\n"
             "Pass cars closely at 100 or more for bonus score. A full gauge lets you pull a\n"
             "wheelie: a higher top speed and a doubled multiplier. Touch nothing.\n"
             "Spend your earnings on faster bikes in the garage, and open the desert and the city.",
             menu_colors::Text, false, TextAlign::Left);
    AddLabel("Made", c, Anchor::TopLeft, {40.0f, 236.0f}, 20.0f,
             "Every model, texture, sound and tune in Tiltride is made by its own code.",
             menu_colors::Quiet, false, TextAlign::Left);
    AddLabel("Version", c, Anchor::TopLeft, {40.0f, 266.0f}, 20.0f,
             std::string("Version ") + TILTRIDE_VERSION, menu_colors::Quiet, false,
             TextAlign::Left);

    const WebLinks& links = menu.controller->webLinks;
    if (!links.feedback.empty())
        AddLinkLine(c, "FeedbackAddress", {40.0f, 300.0f}, "Feedback: " + links.feedback);
    struct Link {
        const char* name;
        const char* caption;
        const std::string& address;
        void (Btn::*open)();
    };
    const Link all[] = {{names::Feedback, "FEEDBACK", links.feedback, &Btn::FeedbackBtn},
                        {names::Twitter, "TWITTER", links.twitter, &Btn::TwitterBtn},
                        {names::Facebook, "FACEBOOK", links.facebook, &Btn::FacebookBtn},
                        {names::InfoMoreGames, "MORE GAMES", links.moreGames, &Btn::MoreGamesBtn}};
    float x = 40.0f;
    for (const Link& link : all) {
        if (link.address.empty()) continue;
        AddMenuButton(menu, link.name, c, Anchor::BottomLeft, {x, -30.0f}, kLinkButton,
                      link.caption, link.open, {.fontSize = 22.0f});
        x += kLinkButton.x + 14.0f;
    }
    AddMenuButton(menu, names::InfoPrivacy, t, Anchor::BottomRight, {-40.0f, -22.0f},
                  {280.0f, 76.0f}, "PRIVACY", &Btn::ShowPrivacyPolicyPageMenu,
                  {.icon = kMenuPrivacyIcon, .fontSize = 26.0f});
    engine::ui::Button* back = AddBackButton(menu, t, names::InfoBack);
    page->GetComponent<engine::ui::FocusScope>()->firstSelected = &back->gameObject();
}

void BuildPrivacyPolicyPage(const MenuBuild& menu) {
    engine::GameObject* page = AddDimmedPage(names::PrivacyPage, *menu.root);
    menu.controller->privacyPolicyPagePanel = page;
    engine::Transform& t = page->transform();
    AddTitle(t, "PRIVACY POLICY");
    engine::GameObject* card = AddCard("PolicyCard", t, Anchor::Center, {0.0f, -10.0f}, kCardSize);
    engine::Transform& c = card->transform();
    engine::ui::Label* text = AddLabel("PolicyText", c, Anchor::TopLeft, {40.0f, 30.0f},
                                       kPolicyFont, "", menu_colors::Text, false, TextAlign::Left);
    text->pivot = glm::vec2(0.0f);

    // The scroll bar down the card's right edge: a wide strip to take the finger, the thin
    // bar in its middle, the part still to read lit, and the thumb riding down it.
    auto* bar = AddWidget<engine::ui::Sprite>(names::PrivacyScrollBar, c, Anchor::Right,
                                              {-40.0f, 0.0f}, {44.0f, kScrollBarLength});
    bar->color = glm::vec4(0.0f);
    auto* slider = bar->gameObject().AddComponent<engine::ui::Slider>();
    slider->vertical = true;
    slider->navigable = false;
    engine::ui::Sprite* track =
        AddSprite("Track", bar->transform(), Anchor::Center, {0.0f, 0.0f},
                  {kScrollBarWidth, kScrollBarLength}, "", menu_colors::Track);
    engine::ui::Sprite* left = AddSprite("Foreground", track->transform(), Anchor::Stretch,
                                         {0.0f, 0.0f}, {0.0f, 0.0f}, "", {1.0f, 1.0f, 1.0f, 0.2f});
    left->fillDirection = engine::ui::FillDirection::Vertical;
    engine::ui::Sprite* thumb = AddSprite("Thumb", track->transform(), Anchor::Left, {0.0f, 0.0f},
                                          {30.0f, 44.0f}, "menu_tile", menu_colors::Accent);
    thumb->pivot = glm::vec2(0.5f);
    for (engine::ui::Sprite* part : {track, left, thumb}) part->raycastTarget = false;
    auto* dressing = left->gameObject().AddComponent<ScrollBarForeground2>();
    dressing->scrollBar = slider;
    dressing->thumb = thumb;

    auto* scroller = card->AddComponent<TextScroller>();
    scroller->label = text;
    scroller->scrollBar = slider;
    scroller->lines = PrivacyPolicyLines();
    scroller->visibleLines = kVisiblePolicyLines;
    const float step = scroller->LineStep() * 3.0f;
    AddScrollButton(menu, c, names::PrivacyScrollUp, Anchor::TopRight, -90.0f,
                    [slider, step] { slider->SetValue(slider->value() - step); });
    AddScrollButton(menu, c, names::PrivacyScrollDown, Anchor::BottomRight, 90.0f,
                    [slider, step] { slider->SetValue(slider->value() + step); });

    const std::string& address = menu.controller->webLinks.privacyPolicy;
    if (!address.empty()) {
        AddLinkLine(t, "PolicyAddress", {48.0f, 96.0f}, address);
        AddMenuButton(menu, names::OpenPrivacyPolicy, t, Anchor::BottomRight, {-40.0f, -22.0f},
                      {320.0f, 76.0f}, "OPEN IN BROWSER", &Btn::PrivatePolicyBtn,
                      {.fontSize = 24.0f});
    }
    engine::ui::Button* back = AddBackButton(menu, t, names::PrivacyBack);
    page->GetComponent<engine::ui::FocusScope>()->firstSelected = &back->gameObject();
}

}  // namespace game::content
