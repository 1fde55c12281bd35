#include "game/services/my_GooglePlayServices.h"

#include "engine/core/GameObject.h"
#include "game/core/GameNames.h"
#include "game/core/SettingsKeys.h"
#include "game/services/LocalLeaderboard.h"

namespace game {
namespace {

int CurrentMode() {
    return ModeIndex(keys::CurGamenMode.Get());
}

}  // namespace

std::array<std::optional<std::size_t>, 4> my_GooglePlayServices::newestEntries_{};

my_GooglePlayServices* my_GooglePlayServices::FindOn(std::string_view objectName) {
    engine::GameObject* object = engine::GameObject::Find(objectName);
    return object ? object->GetComponentInChildren<my_GooglePlayServices>() : nullptr;
}

void my_GooglePlayServices::Start() {
    engine::DontDestroyOnLoad(&gameObject());
}

void my_GooglePlayServices::AutoConnectToGPSFromMMenu() {
    isFirsConnectionFinished = true;
}

void my_GooglePlayServices::SubmitScore(int score, float distance) {
    const int mode = CurrentMode();
    std::vector<LeaderboardEntry> table = LocalLeaderboard::Load(mode);
    const std::optional<std::size_t> rank =
        LocalLeaderboard::Insert(table, {score, distance, keys::MotorbikeName.Get(),
                                         keys::CurLocationMode.Get(), LocalLeaderboard::Today()});
    newestEntries_[static_cast<std::size_t>(mode)] = rank;
    if (rank) LocalLeaderboard::Save(mode, table);
}

std::optional<std::size_t> my_GooglePlayServices::NewestEntryRank(int mode) {
    if (mode < 0 || mode >= static_cast<int>(newestEntries_.size())) return std::nullopt;
    return newestEntries_[static_cast<std::size_t>(mode)];
}

void my_GooglePlayServices::ShowLeaderBoard() {
    Open(CurrentMode(), false);
}

void my_GooglePlayServices::ShowLeaderboardsUI() {
    Open(CurrentMode(), true);
}

void my_GooglePlayServices::ShowLeaderBoardById_ONE_WAY() {
    Open(0, false);
}

void my_GooglePlayServices::ShowLeaderBoardById_TWO_WAYS() {
    Open(1, false);
}

void my_GooglePlayServices::ShowLeaderBoardById_POLICE_PURSUIT() {
    Open(2, false);
}

void my_GooglePlayServices::ShowLeaderBoardById_TIME_TRIAL() {
    Open(3, false);
}

void my_GooglePlayServices::CloseLeaderboard() {
    if (open_->open) open_->open->Close();
}

void my_GooglePlayServices::Open(int mode, bool allModes) {
    LeaderboardView* view = open_->open;
    if (!view) {
        engine::GameObject* panel = engine::Instantiate(leaderboardPanel);
        view = panel ? panel->GetComponent<LeaderboardView>() : nullptr;
        if (!view) {
            if (panel) engine::Destroy(panel);
            return;
        }
        view->slot = open_;
        open_->open = view;
    }
    view->Open(mode, allModes);
}

}  // namespace game
