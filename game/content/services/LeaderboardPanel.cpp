#include "game/content/services/LeaderboardPanel.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/input/KeyName.h"
#include "engine/input/PlatformInput.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/content/hud/ScreenParts.h"
#include "game/core/GameNames.h"
#include "game/modes/FixedText.h"
#include "game/services/my_GooglePlayServices.h"

namespace game::content {
namespace {

constexpr std::array<const char*, 4> kModeTitles{"ONE-WAY TRAFFIC", "TWO-WAY TRAFFIC",
                                                 "POLICE PURSUIT", "TIME TRIAL"};
constexpr glm::vec4 kTabLit{0.96f, 0.6f, 0.1f, 1.0f};
constexpr glm::vec4 kTabDim{0.22f, 0.27f, 0.36f, 1.0f};

/// The motorbike as the garage names it.
std::string BikeName(std::string_view stored) {
    if (stored == motorbike::SUZUKIDR200S) return "Sisuku DR200S";
    if (stored == motorbike::BMW1100R) return "BWM 1100 R";
    if (stored == motorbike::YamahaYZF750R) return "Yahama 750 YZF-R7";
    if (stored == motorbike::HarleyDavidsonNR) return "Harlev Dawibson Night-Rod";
    return std::string(stored);
}

}  // namespace

std::array<std::string, 6> LeaderboardPanel::RowText(std::size_t rank,
                                                     const LeaderboardEntry& entry) {
    return {std::to_string(rank + 1),
            std::to_string(entry.score),
            FixedText(entry.distance * 0.001f, 1) + " km",
            BikeName(entry.bike),
            entry.location,
            entry.date};
}

void LeaderboardPanel::Start() {
    escapeKey_ = engine::KeyFromName("Escape");
    padBackKey_ = engine::KeyFromName("Gamepad B");
    phoneBackKey_ = engine::KeyFromName("AC Back");
}

void LeaderboardPanel::LateUpdate() {
    const engine::PlatformInput* input = engine::PlatformInput::Current();
    if (!input) return;
    const engine::InputState& keys = input->state();
    if (keys.GetKeyDown(escapeKey_) || keys.GetKeyDown(padBackKey_) ||
        keys.GetKeyDown(phoneBackKey_))
        Close();
}

void LeaderboardPanel::Open(int mode, bool allModes) {
    if (tabsRow) tabsRow->SetActive(allModes);
    ShowMode(mode);
}

void LeaderboardPanel::ShowMode(int mode) {
    mode = std::clamp(mode, 0, static_cast<int>(kModeTitles.size()) - 1);
    const std::vector<LeaderboardEntry> table = LocalLeaderboard::Load(mode);
    const std::optional<std::size_t> newest = my_GooglePlayServices::NewestEntryRank(mode);
    if (modeLbl) modeLbl->text = kModeTitles[static_cast<std::size_t>(mode)];
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (tabs[i]) tabs[i]->color = static_cast<int>(i) == mode ? kTabLit : kTabDim;
    }
    for (std::size_t rank = 0; rank < rows.size(); ++rank) {
        Row& row = rows[rank];
        const bool filled = rank < table.size();
        row.object->SetActive(filled);
        if (!filled) continue;
        const std::array<std::string, 6> text = RowText(rank, table[rank]);
        for (std::size_t cell = 0; cell < text.size(); ++cell) row.cells[cell]->text = text[cell];
        row.marker->gameObject().SetActive(newest == rank);
    }
    if (emptyLbl) emptyLbl->gameObject().SetActive(table.empty());
}

}  // namespace game::content
