#include "game/sound/EngineSoundTraceFields.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/TraceRegistry.h"
#include "game/sound/SoudController.h"

namespace game {
namespace {

nlohmann::json VolumeOf(const engine::AudioSource* source) {
    return source ? nlohmann::json(source->volume) : nlohmann::json(nullptr);
}

nlohmann::json PitchOf(const engine::AudioSource* source) {
    return source ? nlohmann::json(source->pitch) : nlohmann::json(nullptr);
}

}  // namespace

void RegisterEngineSoundTraceFields() {
    using S = SoudController;
    engine::TraceRegistry::Register<S>("SoudController")
        .Field("lowAccelVolume", [](const S& s) { return VolumeOf(s.m_LowAccel); })
        .Field("lowAccelPitch", [](const S& s) { return PitchOf(s.m_LowAccel); })
        .Field("lowDecelVolume", [](const S& s) { return VolumeOf(s.m_LowDecel); })
        .Field("lowDecelPitch", [](const S& s) { return PitchOf(s.m_LowDecel); })
        .Field("highAccelVolume", [](const S& s) { return VolumeOf(s.m_HighAccel); })
        .Field("highAccelPitch", [](const S& s) { return PitchOf(s.m_HighAccel); })
        .Field("fadePushSound", [](const S& s) { return s.fadePushSound; })
        .Field("fadeVal", [](const S& s) { return s.fadeVal; });
}

}  // namespace game
