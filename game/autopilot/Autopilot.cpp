#include "game/autopilot/Autopilot.h"

#include <algorithm>
#include <optional>
#include <string>

#include <SDL_events.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/PlatformInput.h"
#include "engine/physics/BoxCollider.h"
#include "game/autopilot/AutopilotDirector.h"
#include "game/autopilot/AutopilotLog.h"
#include "game/controls/ControlBindings.h"
#include "game/core/GameNames.h"
#include "game/core/SettingsKeys.h"
#include "game/ride/PlayerControls.h"
#include "game/traffic/CarObstaclesGenerator.h"
#include "game/traffic/CarPoolManager.h"
#include "game/world/PropPoolManager.h"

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
    // The obstacles' pools are the road's; a ride without obstacles has none.
    if (const engine::GameObject* props = engine::GameObject::FindWithTag(tag::PoolManager))
        obstacles_ = props->GetComponent<PropPoolManager>();
    input_ = engine::PlatformInput::Current();
    if (!rider || !spawner || !pool_ || !input_) {
        engine::Log::Error(
            "autopilot: it needs a rider with its traffic spawn zone, the traffic pool and the "
            "platform input");
        SetEnabled(false);
        return;
    }
    trafficLanes = spawner->trafficLanes;
    const std::string mode = keys::CurGamenMode.Get();
    pursuitMode = mode == mode::PolicePursuitMode;
    races = mode == mode::TimeTrialMode || pursuitMode;
    wheelieKey_.key = controls::ActiveBindings().Get(controls::RideAction::Wheelie, 0);
    const std::array<RideLine, 4> lanes = LaneLines(trafficLanes);
    for (std::size_t lane = 0; lane < lanes.size(); ++lane) {
        if (races && lane > 0)
            lines_[lineCount_++] = {(trafficLanes[lane - 1] + trafficLanes[lane]) / 2.0f,
                                    kBetweenLanesBonus};
        lines_[lineCount_++] = lanes[lane];
    }
    scan.SetLines(trafficLanes.front() - RoadScan::kLineSpacing,
                  trafficLanes.back() + RoadScan::kLineSpacing);
    const int lane = NearestLane(trafficLanes, transform().position().x);
    choice.lane = races ? 2 * lane : lane;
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
    view.racing = races;
    choice = ChooseLine(scan, std::span(lines_.data(), lineCount_), trafficLanes, view);
    if (choice.pedal == Pedal::Throttle && HoldsBack()) choice.pedal = Pedal::Coast;
    Steer(choice.targetX);
    Work(choice.pedal);
    if (races) Wheelie();
    RecordRide();
}

void Autopilot::OnDisable() {
    LetGo();
}

void Autopilot::OnDestroy() {
    if (director) director->Forget(*this);
}

std::size_t Autopilot::PooledCount() const {
    std::size_t count = pool_->carList.size();
    if (obstacles_) {
        for (const poolObstacle& kind : obstacles_->pObstacle) count += kind.pools.size();
    }
    return count;
}

std::span<const engine::Collider* const> Autopilot::TrafficBodies() {
    const std::size_t pooled = PooledCount();
    if (pooled != poolCarsGathered_) {
        trafficBodies_.clear();
        trafficBodies_.reserve(pooled);
        const auto gather = [this](const engine::GameObject* object) {
            if (const auto* body = object->GetComponent<engine::BoxCollider>())
                trafficBodies_.push_back(body);
        };
        for (const engine::GameObject* car : pool_->carList) gather(car);
        if (obstacles_) {
            for (const poolObstacle& kind : obstacles_->pObstacle) {
                for (const engine::GameObject* prop : kind.pools) gather(prop);
            }
        }
        poolCarsGathered_ = pooled;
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

bool Autopilot::HoldsBack() const {
    return pursuitMode && !rider->pursuitActive && rider->rearUpCharge < 1.0f &&
           rider->curSpeedMetric >= kHoldBackSpeed;
}

void Autopilot::Wheelie() {
    if (wheelieKey_.key == SDLK_UNKNOWN) return;
    const bool lift = rider->rearUpCharge >= 1.0f && !rider->isRearUpActive &&
                      (!pursuitMode || rider->pursuitActive) && choice.pedal == Pedal::Throttle &&
                      scan.FreeRoadAt(choice.targetX) >= kWheelieFreeRoad;
    HoldKey(wheelieKey_, lift);
}

void Autopilot::LetGo() {
    if (!input_) return;
    HoldKey(throttleKey_, false);
    HoldKey(brakeKey_, false);
    if (wheelieKey_.key != SDLK_UNKNOWN) HoldKey(wheelieKey_, false);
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
