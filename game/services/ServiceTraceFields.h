#pragma once

namespace game {

/// Offers the ads to `--trace`: "AdMobController" with allowAdmob (the remote switch lets the
/// mobile ads run), and, while a house ad card shows, "HouseInterstitialCard" or
/// "HouseRewardedCard" with shownFor (its seconds on screen). Call once at start-up.
void RegisterServiceTraceFields();

}  // namespace game
