#pragma once
// The leaderboard front end, on the child "my_GooglePlayServices" of the service object
// "my_GPServicesController". No leaderboard service is reached: each mode keeps a local top
// ten (LocalLeaderboard), filled by SubmitScore with each new best score of the game-over
// screen, and the leaderboard operations open a panel over the current screen, the player's
// newest entry marked. Nothing of the game changes when a leaderboard is opened or closed.
//
// The main menu's part (the menu is built elsewhere; these are what it calls):
//   - 2 s after its start, AutoConnectToGPSFromMMenu() (ConnectToGPServices);
//   - its leaderboard button, ShowLeaderboardsUI();
//   - its back key, while IsLeaderboardOpen(): nothing, the panel takes the key (it closes
//     on Escape, the pad's B and the phone's back key after every screen's Update has seen
//     it open), so that backing out of the panel does not back out of the menu.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "game/services/LeaderboardView.h"

namespace game {

class my_GooglePlayServices : public engine::Component {
  public:
    bool isFirsConnectionFinished = false;  ///< the menu's first sign-in has been asked for
    /// The panel, opened over the current screen; its root carries a LeaderboardView.
    engine::Prefab leaderboardPanel;

    /// The front end on the object of that name or under it; nullptr when there is none.
    static my_GooglePlayServices* FindOn(std::string_view objectName);

    /// Survives every scene from here on.
    void Start() override;

    /// The main menu's sign-in, 2 s after its start: only the first call does anything.
    void AutoConnectToGPSFromMMenu();

    /// Enters a new best score of the mode now chosen ("CurGamenMode") into its leaderboard,
    /// with the ride's distance, the motorbike, the location and today's date.
    static void SubmitScore(int score, float distance = 0.0f);
    /// Where the entry this run submitted last to the mode (0..3) now stands, if it made the
    /// board.
    static std::optional<std::size_t> NewestEntryRank(int mode);

    /// The leaderboard of the mode now chosen.
    void ShowLeaderBoard();
    /// Every mode's leaderboard, a tab each, opening on the mode now chosen.
    void ShowLeaderboardsUI();
    void ShowLeaderBoardById_ONE_WAY();
    void ShowLeaderBoardById_TWO_WAYS();
    void ShowLeaderBoardById_POLICE_PURSUIT();
    void ShowLeaderBoardById_TIME_TRIAL();

    bool IsLeaderboardOpen() const { return open_->open != nullptr; }
    void CloseLeaderboard();

  private:
    void Open(int mode, bool allModes);

    std::shared_ptr<LeaderboardView::Slot> open_ = std::make_shared<LeaderboardView::Slot>();
    static std::array<std::optional<std::size_t>, 4> newestEntries_;
};

}  // namespace game
