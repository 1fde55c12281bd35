#pragma once
// A place that sounds like a room (a tunnel, an underpass): while it is enabled and the
// listener is within maxDistance of it, its reverb is heard, fully within minDistance and
// fading out towards maxDistance. Where zones overlap, the one heard most wins.

#include "engine/audio/ReverbPreset.h"
#include "engine/core/Component.h"

namespace engine {

class AudioEngine;

class AudioReverbZone : public Component {
  public:
    float minDistance = 10.0f;  ///< metres
    float maxDistance = 15.0f;  ///< metres
    ReverbPreset reverbPreset = ReverbPreset::Generic;

    /// As of the last audio update.
    bool isListenerInside() const { return listenerInside_; }
    /// 0..1 for a listener this far from the zone's centre.
    float MixAt(float distance) const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class AudioEngine;
    AudioEngine* audio_ = nullptr;  ///< set while registered
    bool listenerInside_ = false;
};

}  // namespace engine
