#include "engine/audio/EfxReverb.h"

#include <cstddef>
#include <iterator>

#include <AL/al.h>
#include <AL/efx-presets.h>
#include <AL/efx.h>

namespace engine {
namespace {
// In the order of ReverbPreset, starting after Off.
const EFXEAXREVERBPROPERTIES kPresets[] = {
    EFX_REVERB_PRESET_GENERIC,        EFX_REVERB_PRESET_PADDEDCELL,
    EFX_REVERB_PRESET_ROOM,           EFX_REVERB_PRESET_BATHROOM,
    EFX_REVERB_PRESET_LIVINGROOM,     EFX_REVERB_PRESET_STONEROOM,
    EFX_REVERB_PRESET_AUDITORIUM,     EFX_REVERB_PRESET_CONCERTHALL,
    EFX_REVERB_PRESET_CAVE,           EFX_REVERB_PRESET_ARENA,
    EFX_REVERB_PRESET_HANGAR,         EFX_REVERB_PRESET_CARPETEDHALLWAY,
    EFX_REVERB_PRESET_HALLWAY,        EFX_REVERB_PRESET_STONECORRIDOR,
    EFX_REVERB_PRESET_ALLEY,          EFX_REVERB_PRESET_FOREST,
    EFX_REVERB_PRESET_CITY,           EFX_REVERB_PRESET_MOUNTAINS,
    EFX_REVERB_PRESET_QUARRY,         EFX_REVERB_PRESET_PLAIN,
    EFX_REVERB_PRESET_PARKINGLOT,     EFX_REVERB_PRESET_SEWERPIPE,
    EFX_REVERB_PRESET_UNDERWATER,     EFX_REVERB_PRESET_DRUGGED,
    EFX_REVERB_PRESET_DIZZY,          EFX_REVERB_PRESET_PSYCHOTIC,
    EFX_REVERB_PRESET_DRIVING_TUNNEL,
};
static_assert(std::size(kPresets) == static_cast<size_t>(ReverbPreset::Tunnel));
}  // namespace

EfxReverb::EfxReverb() {
    alGenEffects(1, &effect_);
    // OpenAL Soft always has the EAX reverb, which the presets are written for.
    alEffecti(effect_, AL_EFFECT_TYPE, AL_EFFECT_EAXREVERB);
    alGenAuxiliaryEffectSlots(1, &slot_);
    alAuxiliaryEffectSloti(slot_, AL_EFFECTSLOT_EFFECT, AL_EFFECT_NULL);
}

EfxReverb::~EfxReverb() {
    alAuxiliaryEffectSloti(slot_, AL_EFFECTSLOT_EFFECT, AL_EFFECT_NULL);
    alDeleteAuxiliaryEffectSlots(1, &slot_);
    alDeleteEffects(1, &effect_);
}

void EfxReverb::Load(ReverbPreset preset) {
    const EFXEAXREVERBPROPERTIES& r = kPresets[static_cast<size_t>(preset) - 1];
    alEffectf(effect_, AL_EAXREVERB_DENSITY, r.flDensity);
    alEffectf(effect_, AL_EAXREVERB_DIFFUSION, r.flDiffusion);
    alEffectf(effect_, AL_EAXREVERB_GAIN, r.flGain);
    alEffectf(effect_, AL_EAXREVERB_GAINHF, r.flGainHF);
    alEffectf(effect_, AL_EAXREVERB_GAINLF, r.flGainLF);
    alEffectf(effect_, AL_EAXREVERB_DECAY_TIME, r.flDecayTime);
    alEffectf(effect_, AL_EAXREVERB_DECAY_HFRATIO, r.flDecayHFRatio);
    alEffectf(effect_, AL_EAXREVERB_DECAY_LFRATIO, r.flDecayLFRatio);
    alEffectf(effect_, AL_EAXREVERB_REFLECTIONS_GAIN, r.flReflectionsGain);
    alEffectf(effect_, AL_EAXREVERB_REFLECTIONS_DELAY, r.flReflectionsDelay);
    alEffectfv(effect_, AL_EAXREVERB_REFLECTIONS_PAN, r.flReflectionsPan);
    alEffectf(effect_, AL_EAXREVERB_LATE_REVERB_GAIN, r.flLateReverbGain);
    alEffectf(effect_, AL_EAXREVERB_LATE_REVERB_DELAY, r.flLateReverbDelay);
    alEffectfv(effect_, AL_EAXREVERB_LATE_REVERB_PAN, r.flLateReverbPan);
    alEffectf(effect_, AL_EAXREVERB_ECHO_TIME, r.flEchoTime);
    alEffectf(effect_, AL_EAXREVERB_ECHO_DEPTH, r.flEchoDepth);
    alEffectf(effect_, AL_EAXREVERB_MODULATION_TIME, r.flModulationTime);
    alEffectf(effect_, AL_EAXREVERB_MODULATION_DEPTH, r.flModulationDepth);
    alEffectf(effect_, AL_EAXREVERB_AIR_ABSORPTION_GAINHF, r.flAirAbsorptionGainHF);
    alEffectf(effect_, AL_EAXREVERB_HFREFERENCE, r.flHFReference);
    alEffectf(effect_, AL_EAXREVERB_LFREFERENCE, r.flLFReference);
    alEffectf(effect_, AL_EAXREVERB_ROOM_ROLLOFF_FACTOR, r.flRoomRolloffFactor);
    alEffecti(effect_, AL_EAXREVERB_DECAY_HFLIMIT, r.iDecayHFLimit);
    loaded_ = preset;
}

void EfxReverb::Apply(ReverbPreset preset, float mix) {
    if (preset == ReverbPreset::Off || mix <= 0.0f) {
        alAuxiliaryEffectSloti(slot_, AL_EFFECTSLOT_EFFECT, AL_EFFECT_NULL);
        attached_ = false;
        return;
    }
    // The slot takes a copy of the effect when it is attached, so attach after loading;
    // attaching again restarts the room, so a change of mix alone only sets the gain.
    if (preset != loaded_ || !attached_) {
        if (preset != loaded_)
            Load(preset);
        alAuxiliaryEffectSloti(slot_, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(effect_));
        attached_ = true;
    }
    alAuxiliaryEffectSlotf(slot_, AL_EFFECTSLOT_GAIN, mix);
}

}  // namespace engine
