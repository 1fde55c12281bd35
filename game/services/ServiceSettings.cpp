#include "game/services/ServiceSettings.h"

namespace game {

const AdIdentifiers& BuildAdIdentifiers() {
    static const AdIdentifiers ids{TILTRIDE_AD_APP_ID, TILTRIDE_AD_BANNER_UNIT,
                                   TILTRIDE_AD_INTERSTITIAL_UNIT, TILTRIDE_AD_REWARDED_UNIT,
                                   TILTRIDE_VIDEO_ADS_GAME_ID};
    return ids;
}

const ProbeSettings& BuildProbeSettings() {
    static const ProbeSettings probe{TILTRIDE_PROBE_ADDRESS, TILTRIDE_PROBE_MARKER};
    return probe;
}

}  // namespace game
