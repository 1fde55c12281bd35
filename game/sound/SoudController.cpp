#include "game/sound/SoudController.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/ride/PlayerControls.h"
#include "game/sound/EngineLoops.h"

namespace game {
namespace {

/// The push fade starts here each time the throttle opens, then falls a step a frame
/// and holds between its floor and ceiling.
constexpr float kPushFadeReset = 10.0f;
constexpr float kPushFadeStep = 0.075f;
constexpr float kPushFadeFloor = 2.8f;
constexpr float kPushFadeCeiling = 9.0f;
/// The high-load fade, per physics step: in within about 26 steps, out within about 17.
constexpr float kHighFadeFloor = 1.0f;
constexpr float kHighFadeCeiling = 10.0f;
constexpr float kHighFadeRise = 0.35f;
constexpr float kHighFadeFall = 0.55f;
/// The front wheel up, the engine runs higher and louder.
constexpr float kWheelieBoost = 1.1f;

/// A source's volume runs 0..1: the log of a fade still below 1 is silence, not a
/// negative volume the low-load mix would then add to.
void SetVolume(engine::AudioSource* source, float volume) {
    if (source) source->volume = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

void SoudController::Start() {
    m_HighAccel = SetUpEngineAudioSource(highAccelClip);
    if (engineSoundStyle == EngineAudioOptions::FourChannel) {
        m_LowAccel = SetUpEngineAudioSource(lowAccelClip);
        m_LowDecel = SetUpEngineAudioSource(lowDecelClip);
    }
}

engine::AudioSource* SoudController::SetUpEngineAudioSource(
    const std::shared_ptr<engine::AudioClip>& clip) {
    auto* source = gameObject().AddComponent<engine::AudioSource>();
    source->clip = clip;
    source->volume = 0.0f;
    source->loop = true;
    // Each loop from its own random place, so bikes and rides do not all sound alike.
    source->SetTime(engine::Random::Range(0.0f, clip->length()));
    source->Play();
    // The rider's own engine moves with the listener: no doppler.
    source->dopplerLevel = 0.0f;
    return source;
}

void SoudController::Update() {
    const PlayerControls& rider = *m_CarController;
    if (rider.CurrentGameState != GameState::Playing) {
        SetVolume(m_LowAccel, 0.0f);
        SetVolume(m_LowDecel, 0.0f);
        SetVolume(m_HighAccel, 0.0f);
        return;
    }
    const float revs = rider.Revs;
    const float load = rider.acceleration;

    float pushPitch = 0.0f;
    if (rider.startAcceleration) {
        pushPitch = 2.0f * revs + (1.0f - revs);
        m_HighAccel->pitch = pushPitch;
    } else {
        fadePushSound = kPushFadeReset;
    }
    SetVolume(m_LowDecel, std::log10(fadePushSound));
    fadePushSound = std::clamp(fadePushSound - kPushFadeStep, kPushFadeFloor, kPushFadeCeiling);

    const float boost = rider.isRearUpActive ? kWheelieBoost : 1.0f;
    const float revsPitch = 1.8f * revs + 0.1f * (1.0f - revs);
    const float loadShare = load + 0.2f * (1.0f - load);
    if (m_LowAccel) {
        m_LowAccel->pitch = revsPitch * boost;
        SetVolume(m_LowAccel, loadShare * (1.2f - m_HighAccel->volume) * boost);
    }
    if (m_LowDecel) {
        m_LowDecel->pitch = pushPitch * boost;
        // Pitch 0 should hold the push loop still and silent, but a voice always moves on
        // at the output's slowest rate and would sound one sample as a step: mute it.
        m_LowDecel->mute = pushPitch <= 0.0f;
    }
}

void SoudController::FixedUpdate() {
    if (m_CarController->CurrentGameState != GameState::Playing) return;
    if (m_CarController->startAcceleration)
        fadeVal = std::min(fadeVal + kHighFadeRise, kHighFadeCeiling);
    else
        fadeVal = std::max(fadeVal - kHighFadeFall, kHighFadeFloor);
    SetVolume(m_HighAccel, std::log10(fadeVal));
}

SoudController* AddEngineSound(engine::GameObject& bike, PlayerControls& rider) {
    auto* sound = bike.AddComponent<SoudController>();
    sound->lowAccelClip = sound::LowAccelLoop();
    sound->lowDecelClip = sound::LowDecelLoop();
    sound->highAccelClip = sound::HighAccelLoop();
    sound->m_CarController = &rider;
    return sound;
}

}  // namespace game
