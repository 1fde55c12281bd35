#pragma once
// The services' build settings (CMake cache variables of the same names, empty unless a build
// sets them): the identifiers the ad services know this game by, and the connectivity probe's
// page. An empty video-ads game id leaves the video ads off; an empty probe address makes no
// request at all.

#include <string>

namespace game {

struct AdIdentifiers {
    std::string applicationId;        ///< TILTRIDE_AD_APP_ID
    std::string bannerUnitId;         ///< TILTRIDE_AD_BANNER_UNIT, both banners
    std::string interstitialUnitId;   ///< TILTRIDE_AD_INTERSTITIAL_UNIT
    std::string rewardedVideoUnitId;  ///< TILTRIDE_AD_REWARDED_UNIT
    std::string videoAdsGameId;       ///< TILTRIDE_VIDEO_ADS_GAME_ID
};

struct ProbeSettings {
    std::string address;  ///< TILTRIDE_PROBE_ADDRESS: the page fetched at start-up
    std::string marker;   ///< TILTRIDE_PROBE_MARKER: text within the page's first 80 characters
};

const AdIdentifiers& BuildAdIdentifiers();
const ProbeSettings& BuildProbeSettings();

}  // namespace game
