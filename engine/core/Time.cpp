#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {
namespace {
Clock& Current() {
    return Engine::Current().clock();
}
}  // namespace

const Clock& Time::clock() {
    return Current();
}

float Time::time() {
    const Clock& c = Current();
    return static_cast<float>(c.inFixedStep ? c.fixedTime : c.time);
}

float Time::deltaTime() {
    const Clock& c = Current();
    return c.inFixedStep ? c.fixedDeltaTime : c.deltaTime;
}

float Time::fixedTime() {
    return static_cast<float>(Current().fixedTime);
}
float Time::fixedDeltaTime() {
    return Current().fixedDeltaTime;
}
void Time::SetFixedDeltaTime(float seconds) {
    Current().fixedDeltaTime = std::max(0.0001f, seconds);
}
float Time::timeScale() {
    return Current().timeScale;
}
void Time::SetTimeScale(float scale) {
    Current().timeScale = std::max(0.0f, scale);
}
float Time::unscaledTime() {
    return static_cast<float>(Current().unscaledTime);
}
float Time::unscaledDeltaTime() {
    return Current().unscaledDeltaTime;
}
float Time::maximumDeltaTime() {
    return Current().maximumDeltaTime;
}
long long Time::frameCount() {
    return Current().frameCount;
}

}  // namespace engine
