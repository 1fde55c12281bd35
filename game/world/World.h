#pragma once

#include <vector>

#include "game/world/Tracks.h"

namespace game {

/// A group of segment templates that follow one another for a run of segments.
struct World {
    std::vector<Tracks> tracks;  ///< index 0 is the world's entry segment
    int minTracklength = 0;      ///< further segments of one run: lower bound, inclusive
    int maxTracklength = 0;      ///< further segments of one run: upper bound, exclusive
    /// The configured weight, kept while the appearance window forces probability to 0;
    /// copied from probability before the generator's first frame.
    float cacheProbability = 1.0f;
    float probability = 1.0f;      ///< current weight in the world choice
    float minAppearLimit = 0.0f;   ///< score distance from which the world appears; 0: no limit
    float maxAppearLimit = -1.0f;  ///< score distance after which it no longer appears; -1: none
};

}  // namespace game
