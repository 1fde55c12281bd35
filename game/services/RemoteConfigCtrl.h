#pragma once
// The remote switch for the mobile ads: off at start, it takes the value of "SetAdmobOn" when
// a fetch of the remote settings completes with fresh values, possibly while the run is
// already under way; an earlier run's values or none at all leave it as it is. One lives for
// the whole run: the first registers itself and survives scene loads, a later one destroys
// its own object.

#include <memory>

#include "engine/core/Component.h"
#include "game/services/RemoteConfigSource.h"

namespace game {

class RemoteConfigCtrl : public engine::Component {
  public:
    /// The remote setting that lets the mobile ads run.
    static constexpr std::string_view kSetAdmobOn = "SetAdmobOn";

    static RemoteConfigCtrl* Instance;  ///< the live switch; nullptr while there is none

    /// Where the settings come from; set with the object, before it wakes.
    std::unique_ptr<RemoteConfigSource> remoteConfig;

    /// Registers itself (or destroys a copy's object) and starts the fetch.
    void Awake() override;
    void OnDestroy() override;

    bool AllowAdmob() const { return allowAdmob; }
    /// The live switch lets the mobile ads run; false while there is no switch.
    static bool IsAdmobAllowed();

    /// A fetch has completed with values from origin.
    void ApplyRemoteSettings(ConfigOrigin origin);

  private:
    bool allowAdmob = false;
};

}  // namespace game
