#pragma once
// Quality levels switched at run time (the game's settings menu). Each level trades
// looks for speed on slower phones:
//   0  no shadows, no MSAA, a quarter of the particles, 60 % draw distance
//   1  no shadows, no MSAA, half the particles, 80 % draw distance
//   2  sun shadows, 4x MSAA, every particle, full draw distance
// Draw distance scales both the cameras' far planes and the fog, so the road still ends
// in fog rather than at a hard edge.
// The render scale is the share of the window's width and height the world is drawn at
// before it is scaled up to the window (the HUD always gets every pixel): a fixed
// percentage, or automatic, following the frame time so that a slow renderer keeps its
// frame rate.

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

    static constexpr int kAutoRenderScale = 0;
    static constexpr int kMinRenderScale = 50;   ///< percent of the window's width and height
    static constexpr int kMaxRenderScale = 100;  ///< percent
    /// kAutoRenderScale, or a percentage clamped to kMinRenderScale..kMaxRenderScale.
    static int renderScale();
    /// Takes effect from the next frame; anything but kAutoRenderScale is clamped.
    static void SetRenderScale(int percent);
};

}  // namespace engine::render
