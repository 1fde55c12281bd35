#pragma once
// The one reverb of the OpenAL Soft output: an EAX reverb effect in an auxiliary slot
// that every voice sends to. Needs the ALC_EXT_EFX extension and a current context.

#include "engine/audio/ReverbPreset.h"

namespace engine {

class EfxReverb {
  public:
    EfxReverb();
    ~EfxReverb();
    EfxReverb(const EfxReverb&) = delete;
    EfxReverb& operator=(const EfxReverb&) = delete;

    /// The auxiliary effect slot the voices send to.
    unsigned slot() const { return slot_; }
    /// mix 0..1 is the slot's gain; Off or 0 takes the effect out.
    void Apply(ReverbPreset preset, float mix);

  private:
    void Load(ReverbPreset preset);

    unsigned effect_ = 0;
    unsigned slot_ = 0;
    ReverbPreset loaded_ = ReverbPreset::Off;  ///< whose values the effect holds
    bool attached_ = false;
};

}  // namespace engine
