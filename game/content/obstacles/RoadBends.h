#pragma once
// The bends a location's road is drawn with: the curve controller's ranges, carried by the
// location's world generator. x swings the far road to the rider's right (positive) or left,
// y lifts it into a hill (positive) or drops it behind a crest; both in units at depth
// `distance`, growing with the square of the depth beyond it.

namespace engine {
class GameObject;
}

namespace game::content {

struct RoadBends {
    float sideways = 4.0f;  ///< the widest swing either way
    float hills = 1.5f;     ///< the highest hill and deepest crest
    float distance = 100.0f;
    float changeMin = 6.0f;   ///< seconds between bend changes, least
    float changeMax = 14.0f;  ///< and most
    float blendRate = 0.6f;   ///< share of the way to the next bend covered per second
};

/// Adds the curve controller with these bends to the generator's object.
void AddRoadBends(engine::GameObject& generator, const RoadBends& bends);

}  // namespace game::content
