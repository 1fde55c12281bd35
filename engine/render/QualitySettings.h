#pragma once
// Quality levels switched at run time (the game's settings menu). Each level trades
// looks for speed on slower phones:
//   0  no shadows, no MSAA, a quarter of the particles, 60 % draw distance
//   1  no shadows, no MSAA, half the particles, 80 % draw distance
//   2  sun shadows, 4x MSAA, every particle, full draw distance
// Draw distance scales both the cameras' far planes and the fog, so the road still ends
// in fog rather than at a hard edge.

namespace engine::render {

struct QualityProfile {
    bool shadows;             ///< the sun casts shadows near the camera
    int msaaSamples;          ///< 0 for none
    float particleFraction;   ///< of each system's maxParticles
    float drawDistanceScale;  ///< of far planes and fog distances
};

class QualitySettings {
  public:
    static constexpr int kLevelCount = 3;
    static int GetQualityLevel();
    /// Clamped to 0..2; takes effect from the next frame.
    static void SetQualityLevel(int level);
    static const QualityProfile& profile();
};

}  // namespace engine::render
