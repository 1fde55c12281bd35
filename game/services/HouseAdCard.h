#pragma once
// The game's own ads, as full-screen cards over the screen the player is on (and gone with
// it): an interstitial for another mode or location of the game, closable after 3 s, and a
// rewarded video, a short animation that counts 5 s down and can be skipped. Their clocks are
// real time, so a card over a paused ride counts all the same. HouseAdCards shows them for
// the house providers; the looks are prefabs of the content.

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "game/services/VideoAdsProvider.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
class Sprite;
class Widget;
}  // namespace engine::ui

namespace game {

/// What every card shares: it tells the provider while it is on screen, and goes once.
class HouseAdCard : public engine::Component {
  public:
    /// Set while the card is on screen; cleared when it goes, however it goes (a scene load
    /// takes it too).
    std::shared_ptr<bool> onScreen;

    void Start() override;
    void OnDestroy() override;

    /// Seconds of real time since the card first showed.
    float ShownFor() const;

  protected:
    /// Takes the card off the screen; true the first time only.
    bool Dismiss();

  private:
    float shownAt_ = 0.0f;
    bool dismissed_ = false;
};

class HouseInterstitialCard : public HouseAdCard {
  public:
    static constexpr float kCloseAfter = 3.0f;  ///< real seconds before it can be closed

    engine::GameObject* closeButton = nullptr;  ///< hidden until kCloseAfter
    engine::ui::Label* closeHintLbl = nullptr;  ///< counts to the close button; then hidden
    std::function<void()> closed;               ///< runs once the player has closed it

    void Update() override;
    /// The close button's click.
    void Close();
};

class HouseRewardedCard : public HouseAdCard {
  public:
    static constexpr float kLength = 5.0f;  ///< real seconds to watch it to its end

    engine::ui::Label* countdownLbl = nullptr;  ///< whole seconds left
    engine::ui::Sprite* progressBar = nullptr;  ///< fills as it runs
    engine::ui::Widget* runner = nullptr;       ///< rides across the track as it runs
    float runnerFrom = 0.0f;                    ///< the runner's x at the start, virtual pixels
    float runnerTo = 0.0f;                      ///< ... and at the end
    /// Runs once: Finished at the end, Skipped when the player skips it.
    std::function<void(ShowResult)> ended;

    void Update() override;
    /// The skip button's click: no reward.
    void Skip();

  private:
    void End(ShowResult result);
};

/// The two cards of a house provider, with what it needs to know of them.
class HouseAdCards {
  public:
    engine::Prefab interstitialCard;  ///< its root carries a HouseInterstitialCard
    engine::Prefab rewardedCard;      ///< its root carries a HouseRewardedCard

    /// A card of these is on screen.
    bool OnScreen() const { return *onScreen_; }
    void ShowInterstitial(std::function<void()> closed);
    void ShowRewarded(std::function<void(ShowResult)> ended);

  private:
    template <class Card>
    Card* Show(const engine::Prefab& prefab);

    std::shared_ptr<bool> onScreen_ = std::make_shared<bool>(false);
};

}  // namespace game
