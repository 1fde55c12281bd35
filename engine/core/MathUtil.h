#pragma once
// Interpolation, smoothing and rotation helpers shared by the engine and the game. Angles
// are in degrees; Euler angles are applied z, then x, then y (see Transform.h).

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine::math {

inline constexpr float kDegToRad = 0.017453292519943295f;
inline constexpr float kRadToDeg = 57.29577951308232f;

/// a + (b - a) * t with t clamped to 0..1.
float Lerp(float a, float b, float t);
/// a + (b - a) * t with t used as given.
float ULerp(float a, float b, float t);
/// Where value lies between a and b, clamped to 0..1; 0 when a == b.
float InverseLerp(float a, float b, float value);
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t);
/// Moves current towards target by at most maxDelta, never past it.
float MoveTowards(float current, float target, float maxDelta);
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta);
/// Angle lerp along the shortest way, in degrees.
float LerpAngle(float a, float b, float t);
/// Signed difference b - a wrapped to -180..180 degrees.
float DeltaAngle(float a, float b);
float Repeat(float t, float length);
float Clamp01(float t);

/// Critically damped smoothing of current towards target. smoothTime (s) is floored at
/// 0.0001; maxSpeed limits the rate (units/s, infinity for none); velocity carries the
/// rate between calls. A result past the target is the target with the rate zeroed.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);
glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity,
                     float smoothTime, float maxSpeed, float deltaTime);

/// Quaternion from Euler degrees, applied z, then x, then y.
glm::quat EulerToQuat(const glm::vec3& eulerDegrees);
/// Euler degrees of a rotation, each angle read back in 0..360.
glm::vec3 QuatToEuler(const glm::quat& rotation);
/// Rotation of angleDegrees about axis.
glm::quat AngleAxis(float angleDegrees, const glm::vec3& axis);
/// Spherical interpolation, t clamped to 0..1, along the shortest arc.
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);
glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t);
/// Rotation whose forward (+z) is along forward and whose up leans to up.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = {0, 1, 0});
/// Spherical interpolation of vectors: blends the direction along the arc and the length
/// linearly; t clamped to 0..1.
glm::vec3 Slerp(const glm::vec3& a, const glm::vec3& b, float t);
/// Angle between two rotations in degrees (0..180).
float Angle(const glm::quat& a, const glm::quat& b);
/// Angle between two vectors in degrees (0..180).
float Angle(const glm::vec3& a, const glm::vec3& b);

}  // namespace engine::math
