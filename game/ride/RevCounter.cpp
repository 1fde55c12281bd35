#include "game/ride/RevCounter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "game/ride/PlayerControls.h"

namespace game {

void RevCounter::Update() {
    const float revs = std::clamp(rider->Revs, 0.0f, 1.0f);
    glm::vec3 angles = needle->localEulerAngles();
    angles.z = engine::math::ULerp(zeroDegrees, fullDegrees, revs);
    needle->SetLocalEulerAngles(angles);
}

}  // namespace game
