#pragma once
// A real motion sensor's reading turned into the tilt the game steers by. The reading is the
// share of gravity across the screen (-1..1, the sine of the sideways tilt; a phone's
// accelerometer, a laptop's, a browser's device motion): the player holds the device as they
// ride and sets that angle as neutral, then tilts it as far as they want a full lean and sets
// that angle too. Tilting the same number of degrees the other way from neutral is full lean
// to the other side. Shared by every platform that has a sensor, so a phone in a browser and a
// tablet calibrate alike.

namespace engine {

struct TiltCalibration {
    /// The smallest full-tilt angle away from neutral that is taken; nearer, a tremor would
    /// throw the bike from side to side.
    static constexpr float kMinSpanDegrees = 5.0f;

    float neutralAngle = 0.0f;  ///< degrees, -90..90; positive: the right side down
    /// Degrees, -90..90. The default makes a small tilt steer about as the raw reading does
    /// (30 degrees: half a lean) and reaches full lean at 60 degrees.
    float fullTiltAngle = 60.0f;

    /// The sideways angle of a reading, degrees (a reading outside -1..1 counts as at its end).
    static float AngleOf(float reading);
    /// False when the two angles lie too close together (or are no numbers) to steer by.
    static bool Usable(float neutralAngle, float fullTiltAngle);

    /// The tilt, -1..1, for a reading: 0 at the neutral angle, ±1 at the full-tilt angle's
    /// distance from it either way.
    float Apply(float reading) const;
};

}  // namespace engine
