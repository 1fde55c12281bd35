#include "game/content/services/ServiceObjects.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/ui/UiRoot.h"
#include "game/content/services/HouseAdLooks.h"
#include "game/content/services/LeaderboardPanelLook.h"
#include "game/core/GameNames.h"
#include "game/services/AdMobController.h"
#include "game/services/HouseImageAds.h"
#include "game/services/HouseVideoAds.h"
#include "game/services/InternetConnection.h"
#include "game/services/RemoteConfigCtrl.h"
#include "game/services/RemoteConfigFile.h"
#include "game/services/ServiceObjectLoader.h"
#include "game/services/ServiceSettings.h"
#include "game/services/TimeTrackingAnalytics.h"
#include "game/services/my_GooglePlayServices.h"

namespace game::content {
namespace {

/// The banners' canvas: over the HUD and its screens, under the leaderboard and the cards.
constexpr int kBannerSortOrder = 20;

HouseAdCards Cards() {
    HouseAdCards cards;
    cards.interstitialCard = HouseInterstitialPrefab();
    cards.rewardedCard = HouseRewardedVideoPrefab();
    return cards;
}

engine::Prefab LeaderboardServices() {
    return {std::string(object_name::GPServicesController), [](engine::Transform* parent) {
                engine::GameObject* root = engine::GameObject::Create(
                    std::string(object_name::GPServicesController), parent);
                engine::GameObject* front = engine::GameObject::Create(
                    std::string(object_name::GooglePlayServices), &root->transform());
                front->AddComponent<my_GooglePlayServices>()->leaderboardPanel =
                    LeaderboardPanelPrefab();
                return root;
            }};
}

engine::Prefab ImageAds() {
    return {std::string(object_name::ImageAdsManager), [](engine::Transform* parent) {
                engine::GameObject* root =
                    engine::GameObject::Create(std::string(object_name::ImageAdsManager), parent);
                root->AddComponent<engine::ui::UiRoot>()->sortOrder = kBannerSortOrder;
                auto* ads = root->AddComponent<HouseImageAds>();
                ads->bannerStrip = HouseBannerPrefab();
                ads->cards = Cards();
                return root;
            }};
}

engine::Prefab VideoAds() {
    return {std::string(object_name::VideoAdsManager), [](engine::Transform* parent) {
                engine::GameObject* root =
                    engine::GameObject::Create(std::string(object_name::VideoAdsManager), parent);
                root->AddComponent<HouseVideoAds>()->cards = Cards();
                return root;
            }};
}

engine::GameObject* BuildStartUpServices(engine::Transform*) {
    engine::GameObject* remote =
        engine::GameObject::Create(std::string(object_name::RemoteConfigCtrl));
    remote->AddComponent<RemoteConfigCtrl>()->remoteConfig =
        std::make_unique<RemoteConfigFile>(RemoteConfigFile::FileForThisRun());

    const AdIdentifiers& ids = BuildAdIdentifiers();
    auto* ads = engine::GameObject::Create(std::string(object_name::AdMobController))
                    ->AddComponent<AdMobController>();
    ads->gameId = ids.videoAdsGameId;
    ads->applicationId = ids.applicationId;
    ads->bannerUnitId = ids.bannerUnitId;
    ads->interstitialUnitId = ids.interstitialUnitId;
    ads->rewardedVideoUnitId = ids.rewardedVideoUnitId;

    // Kept through the scene loads so that a slow answer is still heard.
    engine::GameObject* probeObject =
        engine::GameObject::Create(std::string(object_name::InternetConnection));
    auto* probe = probeObject->AddComponent<InternetConnection>();
    probe->address = BuildProbeSettings().address;
    probe->marker = BuildProbeSettings().marker;
    engine::DontDestroyOnLoad(probeObject);

    engine::GameObject* loaderObject = engine::GameObject::Create("ServiceObjectLoader");
    loaderObject->AddComponent<ServiceObjectLoader>()->services = {
        {std::string(object_name::GPServicesController), LeaderboardServices()},
        {std::string(object_name::ImageAdsManager), ImageAds()},
        {std::string(object_name::VideoAdsManager), VideoAds()},
    };
    return loaderObject;
}

}  // namespace

void CreateServiceObjects() {
    // One batch: every object is wired before the first of them wakes.
    engine::Instantiate(engine::Prefab{"StartUpServices", BuildStartUpServices});
}

void AddMainMenuServices() {
    if (engine::GameObject::Find(object_name::TimeTrackingAnalytics)) return;
    engine::GameObject::Create(std::string(object_name::TimeTrackingAnalytics))
        ->AddComponent<TimeTrackingAnalytics>();
}

}  // namespace game::content
