#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TraceRegistry.h"

namespace {

struct Traced : engine::Component {
    float speed = 0;
};

TEST(TraceRegistry, OneInstanceAnObjectSeveralAList) {
    engine::Engine engine;
    engine::TraceRegistry::Clear();
    engine::TraceRegistry::Register<Traced>("Traced").Field(
        "speed", [](const Traced& t) { return t.speed; });
    auto* a = engine::GameObject::Create("a")->AddComponent<Traced>();
    a->speed = 3;
    EXPECT_EQ(engine::TraceRegistry::Snapshot(engine).dump(), R"({"Traced":{"speed":3.0}})");
    engine::GameObject* other = engine::GameObject::Create("b");
    other->AddComponent<Traced>()->speed = 4;
    EXPECT_EQ(engine::TraceRegistry::Snapshot(engine)["Traced"].size(), 2u);
    other->SetActive(false);
    EXPECT_TRUE(engine::TraceRegistry::Snapshot(engine)["Traced"].is_object());
    engine::TraceRegistry::Clear();
}

}  // namespace
