#include "game/services/RemoteConfigCtrl.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

RemoteConfigCtrl* RemoteConfigCtrl::Instance = nullptr;

const char* ConfigOriginName(ConfigOrigin origin) {
    switch (origin) {
        case ConfigOrigin::Default:
            return "default";
        case ConfigOrigin::Cached:
            return "cached";
        case ConfigOrigin::Remote:
            return "remote";
    }
    return "default";
}

void RemoteConfigCtrl::Awake() {
    engine::DontDestroyOnLoad(&gameObject());
    if (Instance && Instance != this) {
        // The live switch keeps its value; a copy fetches nothing.
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
    // Info, not an error entry: every healthy run says it, and a run report lists errors as
    // problems.
    engine::Log::Info("RemoteConfigCtrl started");
    if (!remoteConfig) {
        engine::Log::Warning("RemoteConfigCtrl has no settings source: the mobile ads stay off");
        return;
    }
    remoteConfig->Fetch([this](ConfigOrigin origin) { ApplyRemoteSettings(origin); });
}

void RemoteConfigCtrl::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

bool RemoteConfigCtrl::IsAdmobAllowed() {
    return Instance && Instance->AllowAdmob();
}

void RemoteConfigCtrl::ApplyRemoteSettings(ConfigOrigin origin) {
    switch (origin) {
        case ConfigOrigin::Remote:
            engine::Log::Info("New settings loaded this session; update values accordingly.");
            allowAdmob = remoteConfig->GetBool(kSetAdmobOn, false);
            break;
        case ConfigOrigin::Cached:
            engine::Log::Info(
                "No settings loaded this session; using cached values from a previous session.");
            break;
        case ConfigOrigin::Default:
            engine::Log::Info("No settings loaded this session; using default values.");
            break;
    }
    engine::Log::Info(std::string("allowAdmob: ") + (allowAdmob ? "True" : "False"));
}

}  // namespace game
