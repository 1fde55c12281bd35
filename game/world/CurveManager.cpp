#include "game/world/CurveManager.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RequiredLookup.h"
#include "engine/core/Time.h"
#include "engine/render/Shader.h"
#include "game/core/GameNames.h"
#include "game/ride/PlayerControls.h"

namespace game {

void CurveManager::Start() {
    Player = &engine::FindRequired(*this, object_name::Player);
    p = &engine::GetRequiredComponent<PlayerControls>(*this, *Player);
    currentchangefreq = engine::Random::Range(ChangeFrequencyMin, ChangeFrequencyMax);
    currentOffset = RandomBend();
    WriteShaderParameters();
}

void CurveManager::Update() {
    if (p->CurrentGameState != GameState::Playing || p->dead) return;
    const float dt = engine::Time::deltaTime();
    if (timer < currentchangefreq) {
        timer += dt;
    } else {
        timer = 0.0f;
        currentchangefreq = engine::Random::Range(ChangeFrequencyMin, ChangeFrequencyMax);
        nextOffset = RandomBend();
    }
    currentOffset = glm::mix(currentOffset, nextOffset, std::clamp(speed * dt, 0.0f, 1.0f));
    WriteShaderParameters();
}

void CurveManager::OnDestroy() {
    engine::render::Shader::SetGlobalFloat("_Dist", 0.0f);
    engine::render::Shader::SetGlobalVector("_QOffset", glm::vec4(0.0f));
}

glm::vec4 CurveManager::RandomBend() const {
    glm::vec4 bend;
    for (int i = 0; i < 4; ++i) bend[i] = engine::Random::Range(QOffsetMin[i], QOffsetMax[i]);
    return bend;
}

void CurveManager::WriteShaderParameters() const {
    engine::render::Shader::SetGlobalFloat("_Dist", Distance);
    engine::render::Shader::SetGlobalVector("_QOffset", currentOffset);
}

}  // namespace game
