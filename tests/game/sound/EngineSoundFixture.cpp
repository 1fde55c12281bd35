#include "EngineSoundFixture.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "game/ride/PlayerControls.h"
#include "game/sound/SoudController.h"

namespace game {

EngineSoundScene::EngineSoundScene(const std::string& audioOutPath)
    : HeadlessGame(
          {.input = false, .physics = false, .audio = true, .audioOutPath = audioOutPath}) {
    bike = engine::GameObject::Create("Player");
    rider = bike->AddComponent<PlayerControls>();
    rider->SetEnabled(false);
    rider->SetGameState(GameState::Playing);
    sound = AddEngineSound(*bike, *rider);
}

EngineSoundScene::~EngineSoundScene() = default;

void EngineSoundScene::Ride(int count, float revs, float load, bool throttle, bool wheelie) {
    rider->Revs = revs;
    rider->acceleration = load;
    rider->startAcceleration = throttle;
    rider->isRearUpActive = wheelie;
    RunFrames(count);
}

std::vector<float> EngineSoundScene::Listen(double seconds) {
    auto& output = dynamic_cast<engine::NullAudioBackend&>(audio->backend());
    std::vector<float> out(static_cast<size_t>(seconds * engine::NullAudioBackend::kSampleRate));
    output.mixer().Render(out);
    return out;
}

double Rms(std::span<const float> samples) {
    double sum = 0.0;
    for (float x : samples) sum += static_cast<double>(x) * x;
    return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

double FundamentalHz(std::span<const float> samples, int sampleRate, double minHz, double maxHz) {
    const auto shortest = static_cast<size_t>(sampleRate / maxHz);
    const auto longest = std::min(static_cast<size_t>(sampleRate / minHz), samples.size() / 2);
    std::vector<double> score(longest + 2, 0.0);
    double strongest = 0.0;
    for (size_t lag = shortest; lag <= longest + 1; ++lag) {
        double sum = 0.0;
        for (size_t i = 0; i + lag < samples.size(); ++i)
            sum += static_cast<double>(samples[i]) * samples[i + lag];
        score[lag] = sum / static_cast<double>(samples.size() - lag);
        strongest = std::max(strongest, score[lag]);
    }
    // The first peak nearly as strong as the strongest: a period, not a multiple of it.
    for (size_t lag = shortest + 1; lag <= longest; ++lag) {
        if (score[lag] >= 0.85 * strongest && score[lag] >= score[lag - 1] &&
            score[lag] >= score[lag + 1])
            return static_cast<double>(sampleRate) / static_cast<double>(lag);
    }
    return 0.0;
}

}  // namespace game
