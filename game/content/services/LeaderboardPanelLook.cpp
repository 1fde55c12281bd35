#include "game/content/services/LeaderboardPanelLook.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiRoot.h"
#include "game/content/art/WidgetParts.h"
#include "game/content/hud/ScreenParts.h"
#include "game/content/services/LeaderboardPanel.h"
#include "game/content/services/ServiceSprites.h"

namespace game::content {
namespace {

using engine::render::TextAlign;
using engine::ui::Anchor;

/// Over the game's screens, under the ads.
constexpr int kPanelSortOrder = 30;
constexpr glm::vec2 kCardSize{960.0f, 664.0f};
constexpr glm::vec2 kTabSize{206.0f, 46.0f};
constexpr float kTabGap = 12.0f;
constexpr float kTabsTop = 110.0f;
constexpr float kHeadTop = 172.0f;
constexpr float kFirstRowTop = 204.0f;
constexpr float kRowPitch = 36.0f;
constexpr glm::vec2 kRowSize{900.0f, 34.0f};
/// Where each column starts, from the row's left: the longest bike name fits its column.
constexpr std::array<float, 6> kColumnX{16.0f, 66.0f, 186.0f, 316.0f, 640.0f, 770.0f};
constexpr std::array<const char*, 6> kColumnHeads{"#",    "SCORE",    "DISTANCE",
                                                  "BIKE", "LOCATION", "DATE"};
constexpr std::array<const char*, 4> kTabCaptions{"ONE WAY", "TWO WAY", "POLICE", "TIME TRIAL"};
constexpr glm::vec4 kMarker{0.96f, 0.6f, 0.1f, 0.3f};
constexpr glm::vec4 kHeadColor{0.7f, 0.74f, 0.8f, 1.0f};

void BuildTabs(engine::Transform& card, LeaderboardPanel& panel) {
    const float width = 4.0f * kTabSize.x + 3.0f * kTabGap;
    auto* row = AddWidget<engine::ui::Panel>("LeaderboardTabs", card, Anchor::Top, {0.0f, kTabsTop},
                                             {width, kTabSize.y});
    panel.tabsRow = &row->gameObject();
    for (int mode = 0; mode < 4; ++mode) {
        engine::ui::Button* tab =
            AddTextButton(kLeaderboardTabNames[mode], row->transform(), Anchor::Left,
                          {static_cast<float>(mode) * (kTabSize.x + kTabGap), 0.0f}, kTabSize,
                          kTabCaptions[mode], ButtonStyle::Secondary, 22.0f);
        tab->onClick = [&panel, mode] { panel.ShowMode(mode); };
        panel.tabs[static_cast<std::size_t>(mode)] =
            tab->gameObject().GetComponent<engine::ui::Sprite>();
    }
}

void BuildTable(engine::Transform& card, LeaderboardPanel& panel) {
    auto* head = AddWidget<engine::ui::Panel>("LeaderboardHead", card, Anchor::Top,
                                              {0.0f, kHeadTop}, kRowSize);
    for (std::size_t c = 0; c < kColumnHeads.size(); ++c) {
        AddLabel(std::string("Head") + std::to_string(c), head->transform(), Anchor::Left,
                 {kColumnX[c], 0.0f}, 20.0f, kColumnHeads[c], kHeadColor, true, TextAlign::Left);
    }
    for (std::size_t rank = 0; rank < panel.rows.size(); ++rank) {
        LeaderboardPanel::Row& row = panel.rows[rank];
        auto* line = AddWidget<engine::ui::Panel>(
            "LeaderboardRow" + std::to_string(rank + 1), card, Anchor::Top,
            {0.0f, kFirstRowTop + static_cast<float>(rank) * kRowPitch}, kRowSize);
        row.object = &line->gameObject();
        row.marker = AddSprite("NewestMarker", line->transform(), Anchor::Stretch, {0.0f, 0.0f},
                               {0.0f, 0.0f}, RoundedPlate(kRowSize, 10.0f), kMarker);
        row.marker->raycastTarget = false;
        for (std::size_t c = 0; c < row.cells.size(); ++c) {
            row.cells[c] =
                AddLabel("Cell" + std::to_string(c), line->transform(), Anchor::Left,
                         {kColumnX[c], 0.0f}, 22.0f, "", kTextColor, c == 1, TextAlign::Left);
        }
    }
    panel.emptyLbl = AddLabel("LeaderboardEmpty", card, Anchor::Top, {0.0f, 360.0f}, 26.0f,
                              "No rides here yet: a new best score of the mode goes on this board",
                              kQuietText, false);
}

engine::GameObject* BuildPanel(engine::Transform* parent) {
    engine::ui::SpriteAtlas& atlas = engine::ui::SpriteAtlas::Current();
    AddServiceSprites(atlas);
    engine::GameObject* root = engine::GameObject::Create(kLeaderboardPanelName, parent);
    root->AddComponent<engine::ui::UiRoot>()->sortOrder = kPanelSortOrder;
    auto* panel = root->AddComponent<LeaderboardPanel>();
    engine::ui::Sprite* card = AddModalCard("Backdrop", root->transform(), kCardSize);
    // Opaque: the results beneath would show through the rows.
    card->color.a = 1.0f;
    engine::Transform& t = card->transform();
    AddSprite("Trophy", t, Anchor::Top, {-190.0f, 18.0f}, {52.0f, 52.0f}, kTrophyIcon, kAccent)
        ->raycastTarget = false;
    AddLabel("LeaderboardTitle", t, Anchor::Top, {20.0f, 20.0f}, 44.0f, "LEADERBOARD", kAccent,
             true);
    panel->modeLbl =
        AddLabel("LeaderboardMode", t, Anchor::Top, {0.0f, 72.0f}, 26.0f, "", kTextColor, true);
    BuildTabs(t, *panel);
    BuildTable(t, *panel);
    engine::ui::Button* close =
        AddTextButton(kLeaderboardCloseButtonName, t, Anchor::Bottom, {0.0f, -18.0f},
                      {220.0f, 56.0f}, "CLOSE", ButtonStyle::Primary);
    close->onClick = [panel] { panel->Close(); };
    root->AddComponent<engine::ui::FocusScope>()->firstSelected = &close->gameObject();
    if (!atlas.IsBuilt()) atlas.Build();
    return root;
}

}  // namespace

engine::Prefab LeaderboardPanelPrefab() {
    return {kLeaderboardPanelName, BuildPanel};
}

}  // namespace game::content
