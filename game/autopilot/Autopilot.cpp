#include "game/autopilot/Autopilot.h"

#include <algorithm>
#include <optional>

#include <SDL_events.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/PlatformInput.h"
#include "engine/physics/BoxCollider.h"
#include "game/autopilot/AutopilotDirector.h"
#include "game/autopilot/AutopilotLog.h"
#include "game/core/GameNames.h"
#include "game/ride/PlayerControls.h"
#include "game/traffic/CarObstaclesGenerator.h"
#include "game/traffic/CarPoolManager.h"

namespace game {

namespace {

/// The brake the autopilot counts on, in the rider's brake steps a frame: the rider brakes at
/// least 4 steps a frame, less the frames its strokes let go; 3 leaves a margin.
constexpr float kBrakeStepsCountedOn = 3.0f;
/// The rider's brake acts once a frame, at the game's 60 frames a second.
constexpr float kFramesPerSecond = 60.0f;

}  // namespace

void Autopilot::Start() {
    rider = gameObject().GetComponent<PlayerControls>();
    const auto* spawner = gameObject().GetComponentInChildren<CarObstaclesGenerator>();
    const engine::GameObject* poolObject = engine::GameObject::Find(object_name::PoolManager);
    pool_ = poolObject ? poolObject->GetComponent<CarPoolManager>() : nullptr;
    input_ = engine::PlatformInput::Current();
    if (!rider || !spawner || !pool_ || !input_) {
        engine::Log::Error(
            "autopilot: it needs a rider with its traffic spawn zone, the traffic pool and the "
            "platform input");
        SetEnabled(false);
        return;
    }
    trafficLanes = spawner->trafficLanes;
    scan.SetLines(trafficLanes.front() - RoadScan::kLineSpacing,
                  trafficLanes.back() + RoadScan::kLineSpacing);
    choice.lane = NearestLane(trafficLanes, transform().position().x);
    ride_ = AutopilotLog::BeginRide();
    rideStart_ = engine::Time::time();
    TrafficBodies();  // the pool is full by now: gathered here, the ride allocates nothing
}

void Autopilot::LateUpdate() {
    if (rideOver_) return;
    if (rider->CurrentGameState != GameState::Playing) {
        LetGo();
        rideOver_ = rider->CurrentGameState == GameState::Dead;
        RecordRide();
        return;
    }
    const glm::vec3 position = transform().position();
    scan.Look(position, transform().forward(), TrafficBodies(), rider->speed,
              engine::Time::deltaTime());
    // The rider's right border is the one at low x.
    RiderView view{position.x, choice.lane, rider->rightvalue, rider->leftvalue};
    view.brakeDecel = kBrakeStepsCountedOn * rider->brakeRange * kFramesPerSecond;
    choice = ChooseLane(scan, trafficLanes, view);
    Steer(choice.targetX);
    Work(choice.pedal);
    RecordRide();
}

void Autopilot::OnDisable() {
    LetGo();
}

void Autopilot::OnDestroy() {
    if (director) director->Forget(*this);
}

std::span<const engine::Collider* const> Autopilot::TrafficBodies() {
    if (pool_->carList.size() != poolCarsGathered_) {
        trafficBodies_.clear();
        trafficBodies_.reserve(pool_->carList.size());
        for (const engine::GameObject* car : pool_->carList) {
            if (const auto* body = car->GetComponent<engine::BoxCollider>())
                trafficBodies_.push_back(body);
        }
        poolCarsGathered_ = pool_->carList.size();
    }
    return trafficBodies_;
}

void Autopilot::Steer(float targetX) {
    // A tilt to the rider's right moves the bike towards lower x.
    const float x = transform().position().x;
    input_->SetHeldTilt(std::clamp((x - targetX) * kSteerGain, -1.0f, 1.0f));
}

void Autopilot::Work(Pedal pedal) {
    brakeHeld_ = input_->state().GetKey(SDLK_DOWN) ? brakeHeld_ + engine::Time::deltaTime() : 0.0f;
    HoldKey(throttleKey_, pedal == Pedal::Throttle);
    HoldKey(brakeKey_, pedal == Pedal::Brake && brakeHeld_ < kBrakeHold);
}

void Autopilot::LetGo() {
    if (!input_) return;
    HoldKey(throttleKey_, false);
    HoldKey(brakeKey_, false);
    input_->SetHeldTilt(std::nullopt);
}

void Autopilot::HoldKey(SentKey& key, bool held) {
    // A key event counts from the next frame on.
    const bool arrived = key.frame < engine::Time::frameCount();
    if (held == key.held && (!arrived || input_->state().GetKey(key.key) == held)) return;
    SDL_Event event{};
    event.type = held ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.sym = key.key;
    input_->HandleEvent(event);
    key.held = held;
    key.frame = engine::Time::frameCount();
}

void Autopilot::RecordRide() {
    RideSummary& entry = AutopilotLog::ride(ride_);
    entry.distance = rider->Distance;
    entry.seconds = engine::Time::time() - rideStart_;
    entry.crashed = rider->dead;
    entry.cause = rider->crashCause;
}

}  // namespace game
