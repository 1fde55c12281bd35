#pragma once
// The services' objects, as the start-up chain and the main menu make them.
//
// CreateServiceObjects, once, on the way to the first menu (the first scene; the program
// itself while the game has no start-up chain): the remote switch "RemoteConfigCtrl" reading
// the remote settings file, the ad controller "_AdMobController", the connectivity probe
// "InternetConnection", and the service-object loader, which makes "my_GPServicesController"
// (the leaderboard front end "my_GooglePlayServices" and its panel), "ImageAdsManager" (the
// house mobile ads: the pause menu's banner, the interstitial and rewarded cards) and
// "VideoAdsManager" (the house video ads) where they do not exist yet. All of them live
// through every scene after.
//
// AddMainMenuServices, in each main menu's build: the play-time tracker, when there is none
// yet. The menu itself then, through the components' own operations:
//   - at its start, AdMobController::Find()->HideBanner();
//   - 2 s after it, my_GooglePlayServices::FindOn("my_GooglePlayServices")
//     ->AutoConnectToGPSFromMMenu() (its ConnectToGPServices);
//   - its leaderboard button, the same front end's ShowLeaderboardsUI(), and its back key does
//     nothing while IsLeaderboardOpen();
//   - its quit button and back key, AdMobController::ShowInterstOnQuit() (an
//     ApplicationManager's Quit() where the game has no ad controller).

namespace game::content {

void CreateServiceObjects();
void AddMainMenuServices();

}  // namespace game::content
