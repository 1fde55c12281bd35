/*
 * Provides interpolation, angle, smoothing and rotation helpers for floats, vectors and
 * quaternions. The functions keep no state; SmoothDamp's velocity lives with the caller. Angles
 * are in degrees at the interface and radians inside the glm and standard calls. Many blends pass
 * t through Clamp01, so values outside 0 to 1 stop at the ends.
 */
#include "engine/core/MathUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

namespace engine::math {

float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
float ULerp(float a, float b, float t) {
    return a + (b - a) * t;
}
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) {
    return a + (b - a) * Clamp01(t);
}

float InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta) {
    glm::vec3 delta = target - current;
    float distance = glm::length(delta);
    // The zero test keeps the division below valid even when maxDelta is negative.
    if (distance <= maxDelta || distance == 0.0f) return target;
    return current + delta / distance * maxDelta;
}

// floor rounds down, so negatives wrap upwards: -30 with length 360 gives -30 + 360 = 330. The
// clamp catches rounding just outside the range.
float Repeat(float t, float length) {
    return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// Gives the short way round, above -180 and up to 180. From 350 to 10 the difference -340 wraps to
// 340 less than zero plus 360, which is 20; from 10 to 350 it is 340, turned into -20.
float DeltaAngle(float a, float b) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

// Follows a critically damped spring. The caller must keep velocity between calls, since it is
// both read and updated here.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    const float originalTarget = target;
    if (maxSpeed < std::numeric_limits<float>::infinity()) {
        // Limits speed by shortening the distance the spring sees: maxSpeed 10 with smoothTime 0.5
        // allows at most 5.
        const float maxChange = maxSpeed * smoothTime;
        change = std::clamp(change, -maxChange, maxChange);
    }
    // The working target moves to match the limited distance; the overshoot test still needs the
    // original one.
    target = current - change;
    const float k = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * k) * e;
    float result = target + (change + k) * e;
    // Overshoot guard: a result beyond the target, seen from where we started, snaps to it.
    if ((originalTarget - current > 0.0f) == (result > originalTarget)) {
        result = originalTarget;
        velocity = 0.0f;
    }
    return result;
}

glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity,
                     float smoothTime, float maxSpeed, float deltaTime) {
    glm::vec3 out;
    for (int i = 0; i < 3; ++i) {
        // Each axis is damped alone, so maxSpeed bounds each component and not the length of the
        // motion.
        out[i] = SmoothDamp(current[i], target[i], velocity[i], smoothTime, maxSpeed, deltaTime);
    }
    return out;
}

glm::quat AngleAxis(float angleDegrees, const glm::vec3& axis) {
    return glm::angleAxis(angleDegrees * kDegToRad, glm::normalize(axis));
}

// The rightmost turn acts first: z, then x, then y. QuatToEuler relies on this same order.
glm::quat EulerToQuat(const glm::vec3& e) {
    return AngleAxis(e.y, {0, 1, 0}) * AngleAxis(e.x, {1, 0, 0}) * AngleAxis(e.z, {0, 0, 1});
}

namespace {
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // fmod of a tiny negative can round to exactly 360.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}
}  // namespace

glm::vec3 QuatToEuler(const glm::quat& rotation) {
    // R = Ry * Rx * Rz; glm matrices are column-major, m[col][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    glm::vec3 e;
    if (std::fabs(sinX) < 0.99999f) {
        e.x = std::asin(sinX);
        e.y = std::atan2(m[2][0], m[2][2]);
        e.z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put the whole turn about the vertical into y.
        e.x = sinX > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        // With x at 90 degrees the matrix fixes only y minus z, and at -90 only y plus z, so z is
        // set to 0 and y carries the rest.
        e.y = std::atan2(sinX > 0 ? m[1][0] : -m[1][0], m[0][0]);
        e.z = 0.0f;
    }
    return {Wrap360(e.x * kRadToDeg), Wrap360(e.y * kRadToDeg), Wrap360(e.z * kRadToDeg)};
}

glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) {
    // b and -b are the same rotation; choosing the one with a non-negative dot product takes the
    // shorter arc.
    return glm::slerp(a, glm::dot(a, b) < 0.0f ? -b : b, Clamp01(t));
}

glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t) {
    glm::quat target = glm::dot(a, b) < 0.0f ? -b : b;
    float u = Clamp01(t);
    return glm::normalize(a * (1.0f - u) + target * u);
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    if (glm::length(forward) < 1e-6f) return glm::quat(1, 0, 0, 0);
    glm::vec3 f = glm::normalize(forward);
    glm::vec3 r = glm::cross(up, f);
    // When up is parallel to forward the cross product vanishes, so the x axis stands in, then z
    // if forward lies along x. Looking along (0, 1, 0) with the same up gives right = (0, 0, 1).
    if (glm::length(r) < 1e-6f) r = glm::cross(glm::vec3(1, 0, 0), f);
    if (glm::length(r) < 1e-6f) r = glm::cross(glm::vec3(0, 0, 1), f);
    r = glm::normalize(r);
    glm::vec3 u = glm::cross(f, r);
    glm::mat3 basis(r, u, f);  // columns: right, up, forward
    return glm::normalize(glm::quat_cast(basis));
}

// Direction and length are blended apart: halfway from (2, 0, 0) to (0, 4, 0) points at 45 degrees
// with length 3.
glm::vec3 Slerp(const glm::vec3& a, const glm::vec3& b, float t) {
    t = Clamp01(t);
    const float lengthA = glm::length(a);
    const float lengthB = glm::length(b);
    // A vector this short has no usable direction, so the blend is a straight line.
    if (lengthA < 1e-6f || lengthB < 1e-6f) return a + (b - a) * t;
    const glm::vec3 dirA = a / lengthA;
    const glm::vec3 dirB = b / lengthB;
    // atan2 of sine and cosine stays exact for (nearly) parallel directions, where acos of
    // a dot product rounds to a small angle whose axis is lost in the cross product.
    const glm::vec3 cross = glm::cross(dirA, dirB);
    const float sinAngle = glm::length(cross);
    const float angle = std::atan2(sinAngle, glm::dot(dirA, dirB));
    const float length = lengthA + (lengthB - lengthA) * t;
    if (angle < 1e-5f) return glm::normalize(dirA + (dirB - dirA) * t) * length;
    glm::vec3 axis = cross;
    if (sinAngle < 1e-6f) {
        // Opposite directions: any perpendicular axis is as short as another.
        axis = glm::cross(dirA, std::fabs(dirA.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0));
    }
    const glm::quat turn = glm::angleAxis(angle * t, glm::normalize(axis));
    return turn * dirA * length;
}

float Angle(const glm::quat& a, const glm::quat& b) {
    // The absolute value treats q and -q as equal, and the cap keeps acos in its domain. The dot
    // product is the cosine of half the angle, hence the doubling below.
    const float d = std::min(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return 2.0f * std::acos(d) * kRadToDeg;
}

float Angle(const glm::vec3& a, const glm::vec3& b) {
    const float denominator = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    // A near-zero vector has no direction, so the angle is given as 0 instead of dividing by
    // almost nothing.
    if (denominator < 1e-15f) return 0.0f;
    return std::acos(std::clamp(glm::dot(a, b) / denominator, -1.0f, 1.0f)) * kRadToDeg;
}

}  // namespace engine::math
