#pragma once
// The seams where the platform layers plug into the frame loop. Each has a null
// implementation, so the core runs headless and in tests with none of them.

namespace engine {

class InputSystem {
  public:
    virtual ~InputSystem() = default;
    /// Start of a frame: take in the input events since the last frame.
    virtual void Poll() = 0;
};

class PhysicsSystem {
  public:
    virtual ~PhysicsSystem() = default;
    /// One physics step of dt seconds, then its contact callbacks.
    virtual void Step(float dt) = 0;
};

class AudioSystem {
  public:
    virtual ~AudioSystem() = default;
    /// After the frame's updates: follow listener and sources.
    virtual void Update() = 0;
};

class RenderSystem {
  public:
    virtual ~RenderSystem() = default;
    /// Draws the frame and presents it.
    virtual void Render() = 0;
};

struct NullInputSystem final : InputSystem {
    void Poll() override {}
};
struct NullPhysicsSystem final : PhysicsSystem {
    void Step(float) override {}
};
struct NullAudioSystem final : AudioSystem {
    void Update() override {}
};
struct NullRenderSystem final : RenderSystem {
    void Render() override {}
};

}  // namespace engine
