#include "game/scenes/RideSoundsAhead.h"

#include "engine/core/BackgroundWork.h"
#include "game/content/bikes/RiderSounds.h"
#include "game/ride/sounds/CrashSounds.h"
#include "game/ride/sounds/WheelieSounds.h"
#include "game/sound/EngineLoops.h"

namespace game {
namespace {

/// Scenes are built on the main thread only.
bool gMadeBefore = false;

}  // namespace

RideSoundsAhead::RideSoundsAhead() {
    if (gMadeBefore) return;
    gMadeBefore = true;
    // Each sound is a function-local static: a second caller waits for the first to finish.
    constexpr std::array<void (*)(), kSoundCount> kSounds = {
        [] { sound::LowAccelLoop(); },
        [] { sound::LowDecelLoop(); },
        [] { sound::HighAccelLoop(); },
        [] { content::sounds::Horn(); },
        [] { content::sounds::QuickWindBlow(); },
        [] { content::sounds::BrakesDrift(); },
        [] { sounds::Crash(); },
        [] { sounds::Bump(); },
        [] { sounds::WallScrapeLoop(); },
        [] { sounds::RearUp(); },
        [] { sounds::RearDown(); },
        [] { sounds::RearUpLoop(); },
    };
    for (size_t i = 0; i < kSounds.size(); ++i)
        making_[i] = std::async(engine::BackgroundLaunch(), kSounds[i]);
}

RideSoundsAhead::~RideSoundsAhead() {
    for (std::future<void>& sound : making_)
        if (sound.valid()) sound.wait();
}

}  // namespace game
