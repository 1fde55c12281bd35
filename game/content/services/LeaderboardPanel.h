#pragma once
// The leaderboard panel: the ten best rides of a mode, one row each (place, score, distance,
// motorbike, location, date), the player's newest entry marked; with every mode's board open,
// a tab per mode. Its close button, Escape, the pad's B and the phone's back key close it,
// after every screen's Update has seen it open that frame, so that the key does not also back
// out of the screen beneath.

#include <array>

#include <SDL_keycode.h>

#include "game/services/LeaderboardView.h"
#include "game/services/LocalLeaderboard.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace game::content {

class LeaderboardPanel : public LeaderboardView {
  public:
    struct Row {
        engine::GameObject* object = nullptr;  ///< hidden below the last entry
        engine::ui::Sprite* marker = nullptr;  ///< behind the newest entry
        std::array<engine::ui::Label*, 6>
            cells{};  ///< place, score, distance, bike, location, date
    };

    engine::ui::Label* modeLbl = nullptr;       ///< the mode's name under the title
    engine::ui::Label* emptyLbl = nullptr;      ///< shown for a board with no ride yet
    engine::GameObject* tabsRow = nullptr;      ///< shown with every mode's board
    std::array<engine::ui::Sprite*, 4> tabs{};  ///< by mode; the one shown is lit
    std::array<Row, LocalLeaderboard::kSize> rows{};

    void Open(int mode, bool allModes) override;
    /// The tabs' clicks.
    void ShowMode(int mode);

    void Start() override;
    void LateUpdate() override;

    /// How a row writes its entry: "1", "12345", "5.0 km", "Sisuku DR200S", "Desert",
    /// "2026-12-25".
    static std::array<std::string, 6> RowText(std::size_t rank, const LeaderboardEntry& entry);

  private:
    SDL_Keycode escapeKey_ = 0;
    SDL_Keycode padBackKey_ = 0;
    SDL_Keycode phoneBackKey_ = 0;
};

}  // namespace game::content
