#pragma once
// The ears of the game, usually on the camera: sounds are placed and faded relative to
// its object. The master volume belongs to the listener, as the game's settings expect.

#include "engine/core/Component.h"

namespace engine {

class AudioEngine;

class AudioListener : public Component {
  public:
    /// Master volume of everything heard, 0..1.
    static void SetVolume(float volume);
    static float volume();

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class AudioEngine;
    AudioEngine* audio_ = nullptr;  ///< set while registered
};

}  // namespace engine
