#pragma once

namespace engine::synth {

enum class FilterType {
    LowPass,   ///< keeps what is below the cutoff
    HighPass,  ///< keeps what is above it
    BandPass,  ///< keeps what is near it
};

}  // namespace engine::synth
