// Ten seconds of a ride's sound to a WAV file, for listening and for measuring:
//   0-4 s  throttle held, revs climbing from 0.2 to 1 as the load builds;
//   4-5 s  still on it: a gear change drops the revs to 0.75, which climb to 0.95;
//   5-8 s  throttle off, revs falling to 0.4;  8-9 s  rolling at 0.4;
//   9-10 s the ride paused: the engine falls silent, the music plays on.
// Usage: engine_sound_listen OUT.wav [--no-music]. Prints the time taken to make the
// clips, the track picked, and a line per tenth of a second: time, revs, throttle.

#include <chrono>
#include <cstdio>
#include <string>

#include "EngineSoundFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "game/core/SettingsKeys.h"
#include "game/ride/PlayerControls.h"
#include "game/sound/BgMusicController.h"
#include "game/sound/EngineLoops.h"
#include "game/sound/RideMusic.h"

namespace {

struct Moment {
    float revs, load;
    bool throttle;
    game::GameState state;
};

Moment At(float t) {
    using engine::math::InverseLerp;
    using engine::math::Lerp;
    if (t < 4.0f)
        return {Lerp(0.2f, 1.0f, t / 4.0f), Lerp(0.3f, 0.9f, t / 4.0f), true,
                game::GameState::Playing};
    if (t < 5.0f)
        return {Lerp(0.75f, 0.95f, t - 4.0f), Lerp(0.9f, 1.0f, t - 4.0f), true,
                game::GameState::Playing};
    if (t < 8.0f)
        return {Lerp(0.95f, 0.4f, InverseLerp(5.0f, 8.0f, t)),
                Lerp(1.0f, 0.5f, InverseLerp(5.0f, 8.0f, t)), false, game::GameState::Playing};
    return {0.4f, 0.5f, false, t < 9.0f ? game::GameState::Playing : game::GameState::Pause};
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT.wav [--no-music]\n", argv[0]);
        return 2;
    }
    const bool music = !(argc > 2 && std::string(argv[2]) == "--no-music");

    auto start = std::chrono::steady_clock::now();
    game::sound::LowAccelLoop();
    game::sound::LowDecelLoop();
    game::sound::HighAccelLoop();
    std::printf("engine loops made in %.1f ms\n", MillisecondsSince(start));
    start = std::chrono::steady_clock::now();
    game::sound::RideTracks();
    std::printf("seven tracks made in %.1f ms\n", MillisecondsSince(start));
    start = std::chrono::steady_clock::now();
    game::sound::PauseMusic();
    std::printf("pause loop made in %.1f ms\n", MillisecondsSince(start));

    engine::Random::Seed(7);
    game::EngineSoundScene scene(argv[1]);
    game::keys::MusicSettings.Set(music ? 0.8f : 0.0f);
    game::keys::SoundVolSettings.Set(1.0f);
    game::BgMusicController* ride = game::AddRideMusic();

    constexpr int kFrames = 500;  // 10 s of 0.02 s frames
    for (int frame = 0; frame < kFrames; ++frame) {
        const float t = static_cast<float>(frame) * game::EngineSoundScene::kFrame;
        const Moment m = At(t);
        scene.rider->Revs = m.revs;
        scene.rider->acceleration = m.load;
        scene.rider->startAcceleration = m.throttle;
        scene.rider->SetGameState(m.state);
        scene.RunFrames(1);
        if (frame == 0 && ride->curBgMusic)
            std::printf("track %s\n", ride->curBgMusic->name().c_str());
        if (frame % 5 == 0)
            std::printf("%.1f revs %.3f throttle %d\n", t, m.revs, m.throttle ? 1 : 0);
    }
    return 0;
}
