#include "bench/physics/RideScene.h"

#include <cmath>
#include <random>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace bench {
namespace {
constexpr float kRiderSpeed = 30.0f;
constexpr float kLanes[] = {-4.5f, -1.5f, 1.5f, 4.5f};
constexpr float kRecycleBehind = 100.0f;  ///< m behind the rider

/// Counts the contact hooks its object hears, as the game's side triggers listen.
class ContactCounter : public engine::Component {
  public:
    explicit ContactCounter(long long& count) : count_(count) {}
    void OnTriggerEnter(engine::Collider&) override { ++count_; }
    void OnTriggerExit(engine::Collider&) override { ++count_; }
    void OnCollisionEnter(const engine::Collision&) override { ++count_; }
    void OnCollisionExit(const engine::Collision&) override { ++count_; }

  private:
    long long& count_;
};

engine::GameObject* AddBox(const std::string& name, engine::Transform* parent,
                           const glm::vec3& position, const glm::vec3& size, bool trigger,
                           int layer) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->layer = layer;
    object->transform().SetLocalPosition(position);
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(trigger);
    return object;
}

void AddSensors(engine::GameObject& owner, const glm::vec3& size, float side, float ahead,
                int layer, long long& count) {
    const glm::vec3 places[] = {{-side, 0, 0}, {side, 0, 0}, {0, 0, ahead}};
    const char* names[] = {"LeftTrigger", "RightTrigger", "FrontTrigger"};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* sensor =
            AddBox(names[i], &owner.transform(), places[i], size, true, layer);
        sensor->AddComponent<ContactCounter>(count);
    }
}
}  // namespace

RideScene::RideScene() {
    rider_ = AddBox("Player", nullptr, {0, 0.6f, 10}, {0.8f, 1.2f, 2.0f}, false, kRiderLayer);
    rider_->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    rider_->AddComponent<ContactCounter>(contactEvents_);
    AddSensors(*rider_, {1.5f, 1.2f, 2.0f}, 1.5f, 2.5f, kRiderLayer, contactEvents_);
    for (int i = 0; i < kSegments; ++i) BuildSegment(i);
    for (int i = 0; i < kCars; ++i) BuildCar(i);
}

void RideScene::BuildSegment(int index) {
    std::mt19937 random(static_cast<unsigned>(1234 + index));
    std::uniform_real_distribution<float> side(8.0f, 20.0f);
    std::uniform_real_distribution<float> along(0.0f, kSegmentLength);
    engine::GameObject* segment = engine::GameObject::Create("Segment");
    segment->transform().SetPosition({0, 0, static_cast<float>(index) * kSegmentLength});
    engine::Transform* root = &segment->transform();
    const float middle = 0.5f * kSegmentLength;
    for (float x : {-6.5f, 6.5f}) {
        engine::GameObject* wall = AddBox("Border", root, {x, 0.5f, middle},
                                          {0.3f, 1.0f, kSegmentLength}, false, kRoadsideLayer);
        wall->tag = "Border";
    }
    // Just under the asphalt: what the rider's ground ray finds, clear of the traffic.
    AddBox("RoadTrigger", root, {0, -0.15f, middle}, {12.0f, 0.2f, kSegmentLength}, true,
           kRoadLayer);
    AddBox("SpawnTrigger", root, {0, 2.0f, 0}, {12.0f, 4.0f, 2.0f}, true, kRoadLayer);
    for (int i = 0; i < 30; ++i) {
        engine::GameObject* prop = engine::GameObject::Create("Prop", root);
        prop->layer = kRoadsideLayer;
        const float x = (i % 2 == 0 ? -1.0f : 1.0f) * side(random);
        prop->transform().SetLocalPosition({x, 1.0f, along(random)});
        switch (i % 3) {
            case 0:
                prop->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 2.0f, 1.0f});
                break;
            case 1:
                prop->AddComponent<engine::SphereCollider>()->SetRadius(0.8f);
                break;
            default:
                prop->AddComponent<engine::CapsuleCollider>()->SetHeight(3.0f);
                break;
        }
    }
    segments_.push_back(segment);
}

void RideScene::BuildCar(int index) {
    const float lane = kLanes[index % 4];
    const float z = 40.0f + static_cast<float>(index) * 13.0f;
    engine::GameObject* car =
        AddBox("Car", nullptr, {lane, 0.75f, z}, {2.0f, 1.5f, 4.5f}, false, kCarLayer);
    car->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    AddSensors(*car, {2.0f, 1.5f, 4.5f}, 2.0f, 4.5f, kCarSensorLayer, contactEvents_);
    cars_.push_back({car, 12.0f + static_cast<float>(index % 5) * 2.5f});
}

int RideScene::Advance(float dt) {
    time_ += dt;
    engine::Transform& rider = rider_->transform();
    const float riderZ = rider.position().z + kRiderSpeed * dt;
    // Weaves across the lanes, brushing cars and their sensors.
    rider.SetPosition({5.0f * std::sin(0.7f * time_), 0.6f, riderZ});
    for (Car& car : cars_) {
        engine::Transform& transform = car.object->transform();
        glm::vec3 position = transform.position();
        position.z += car.speed * dt;
        if (position.z < riderZ - kRecycleBehind) position.z += static_cast<float>(kCars) * 13.0f;
        transform.SetPosition(position);
    }
    int replaced = 0;
    for (engine::GameObject* segment : segments_) {
        engine::Transform& transform = segment->transform();
        const glm::vec3 start = transform.position();
        if (start.z + kSegmentLength < riderZ - kRecycleBehind) {
            transform.SetPosition(start + glm::vec3(0, 0, kSegments * kSegmentLength));
            ++replaced;
        }
    }
    return replaced;
}

}  // namespace bench
