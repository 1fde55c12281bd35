#pragma once
// Small physics scenes for the tests: a headless engine with a physics world that runs
// exactly one physics step per frame, box helpers, and a component that writes down the
// contact hooks its object receives.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace physics_test {

constexpr float kStep = 0.02f;

/// Records "TriggerEnter Car", "CollisionStay Floor", ... in the order the hooks come;
/// into `sink` when given, for logs that must outlive their object.
class ContactLog : public engine::Component {
  public:
    explicit ContactLog(std::vector<std::string>* sink = nullptr) : sink_(sink ? sink : &events_) {}

    void OnTriggerEnter(engine::Collider& other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(engine::Collider& other) override { Note("TriggerStay", other); }
    void OnTriggerExit(engine::Collider& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(const engine::Collision& c) override { Note("CollisionEnter", c); }
    void OnCollisionStay(const engine::Collision& c) override { Note("CollisionStay", c); }
    void OnCollisionExit(const engine::Collision& c) override { Note("CollisionExit", c); }

    /// The hooks since the last call.
    std::vector<std::string> Take() { return std::exchange(events_, {}); }
    /// The last collision received, copied.
    const engine::Collision& lastCollision() const { return lastCollision_; }
    const engine::Collision& firstCollision() const { return firstCollision_; }

  private:
    void Note(const char* hook, engine::Collider& other) {
        sink_->push_back(std::string(hook) + " " + other.gameObject().name);
    }
    void Note(const char* hook, const engine::Collision& collision) {
        Note(hook, *collision.collider);
        if (!sawCollision_) firstCollision_ = collision;
        sawCollision_ = true;
        lastCollision_ = collision;
    }

    std::vector<std::string> events_;
    std::vector<std::string>* sink_;
    engine::Collision firstCollision_;
    engine::Collision lastCollision_;
    bool sawCollision_ = false;
};

using Log = std::vector<std::string>;

/// A box collider on a new object; under a parent the position is local.
inline engine::GameObject* MakeBox(const std::string& name, const glm::vec3& position,
                                   const glm::vec3& size = glm::vec3(1.0f), bool trigger = false,
                                   engine::Transform* parent = nullptr) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform().SetLocalPosition(position);
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(trigger);
    return object;
}

inline engine::Rigidbody* AddBody(engine::GameObject* object, bool kinematic) {
    auto* body = object->AddComponent<engine::Rigidbody>();
    body->SetKinematic(kinematic);
    return body;
}

inline ContactLog* Listen(engine::GameObject* object) {
    return object->AddComponent<ContactLog>();
}

class PhysicsTest : public ::testing::Test {
  protected:
    PhysicsTest() { engine_.SetPhysics(std::make_unique<engine::PhysicsWorld>()); }

    void Step(int steps = 1) { engine_.RunFrames(steps, kStep); }

    engine::Engine engine_;
};

}  // namespace physics_test
