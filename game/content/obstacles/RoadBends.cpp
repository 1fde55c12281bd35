#include "game/content/obstacles/RoadBends.h"

#include "engine/core/GameObject.h"
#include "game/world/CurveManager.h"

namespace game::content {

void AddRoadBends(engine::GameObject& generator, const RoadBends& bends) {
    auto* curves = generator.AddComponent<CurveManager>();
    curves->QOffsetMin = {-bends.sideways, -bends.hills, 0.0f, 0.0f};
    curves->QOffsetMax = {bends.sideways, bends.hills, 0.0f, 0.0f};
    curves->Distance = bends.distance;
    curves->ChangeFrequencyMin = bends.changeMin;
    curves->ChangeFrequencyMax = bends.changeMax;
    curves->speed = bends.blendRate;
}

}  // namespace game::content
