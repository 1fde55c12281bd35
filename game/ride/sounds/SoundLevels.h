#pragma once
// The loudest sample of each sound the game makes, as a share of full scale: the mix's
// headroom. The engine's three loops and the music play all through a ride and the effects
// come on top of them, so each is normalised low enough that together they seldom reach
// full scale; the master bus's limiter catches what is left. A crash silences the engine and
// the music, so its sound may stand out.

namespace game::sounds::level {

// All through the ride.
inline constexpr float EngineLoop = 0.28f;  ///< each of the three engine loops
inline constexpr float RideMusic = 0.4f;
inline constexpr float PauseMusic = 0.3f;

// On top of the engine and the music.
inline constexpr float CloseOvertakeWhoosh = 0.4f;
inline constexpr float Horn = 0.3f;  ///< a square tone: loud for its peak
inline constexpr float DriftSqueal = 0.3f;
inline constexpr float WheelieLift = 0.45f;
inline constexpr float WheelieDrop = 0.45f;
inline constexpr float WheelieHold = 0.35f;
inline constexpr float Bump = 0.45f;
inline constexpr float WallScrape = 0.35f;

/// With the engine and the music gone.
inline constexpr float Crash = 0.6f;

}  // namespace game::sounds::level
