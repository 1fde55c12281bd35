#pragma once
// A headless engine with the platform input, a script hook and one UiRoot, for tests that
// drive widgets by script lines, touches and the mouse.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/PlatformInput.h"
#include "engine/render/Canvas.h"
#include "engine/ui/ScriptHook.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"

namespace engine::ui {

class UiFixture : public testing::Test {
  protected:
    UiFixture() {
        auto owned = std::make_unique<PlatformInput>();
        input = owned.get();
        engine->SetInput(std::move(owned));
        root = GameObject::Create("Ui")->AddComponent<UiRoot>();
        render::Canvas::Current().Clear();
    }

    /// Plays script lines from the next frame on, presses and clicks reaching the widgets.
    void Play(const std::string& lines) {
        const InputScript script = InputScript::Parse(lines);
        ASSERT_TRUE(script.ok()) << script.error();
        InstallScriptHook(input->PlayScript(script));
    }

    /// A script line dt seconds from now: {"t": now + dt, fields}.
    static std::string At(double dt, const std::string& fields) {
        return "{\"t\": " + std::to_string(Time::unscaledTime() + dt) + ", " + fields + "}\n";
    }
    static std::string TouchFields(const char* edge, glm::vec2 at, int finger = 0) {
        return "\"touch\": \"" + std::string(edge) + "\", \"x\": " + std::to_string(at.x) +
               ", \"y\": " + std::to_string(at.y) + ", \"finger\": " + std::to_string(finger);
    }
    /// A finger landing at down, sliding to up and lifting there, from now on.
    void PlayTap(glm::vec2 down, glm::vec2 up) {
        Play(At(0, TouchFields("down", down)) + At(0.05, TouchFields("move", up)) +
             At(0.1, TouchFields("up", up)));
    }

    /// A sprite widget named name, anchored top left at position with size.
    Sprite* MakeSprite(const std::string& name, glm::vec2 position, glm::vec2 size,
                       GameObject* parent = nullptr) {
        GameObject* object =
            GameObject::Create(name, parent ? &parent->transform() : &root->transform());
        auto* sprite = object->AddComponent<Sprite>();
        sprite->anchor = Anchor::TopLeft;
        sprite->position = position;
        sprite->size = size;
        return sprite;
    }

    void RunFrame() { engine->RunFrame(1.0f / 60.0f); }
    void RunFrames(int frames) { engine->RunFrames(frames); }

    /// Gone before the test's own fields, which the widgets' callbacks may still touch as
    /// their objects are destroyed.
    void TearDown() override { engine.reset(); }

    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    PlatformInput* input = nullptr;
    UiRoot* root = nullptr;
};

}  // namespace engine::ui
