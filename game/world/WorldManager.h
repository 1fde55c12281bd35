#pragma once
// The road world generator (on the object tagged "GameManager"). The road is endless: the
// generator places one segment after another where the segment before asks for it, takes
// the segments from a pool of clones per template, and groups the templates into worlds
// that follow one another in runs. A run begins with a world choice (SeedWorld), which
// places the world's entry segment, or a weighted one when the same world comes again;
// then Tracklength further segments follow. The start world's first run begins without a
// world choice and so has Tracklength segments only.
//
// Because the rider travels far along one axis, the generator follows the rider's z and,
// whenever that gets more than 9000 units from the origin, carries the rider, the active
// cars and the active segments back by the same distance; in the time trial it never does.

#include <cstddef>
#include <functional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "game/world/World.h"

namespace engine {
class GameObject;
}

namespace game {

class TrackObject;

class WorldManager : public engine::Component {
  public:
    /// Beyond this distance of the rider from the origin along z the scene is shifted back.
    static constexpr float kShiftDistance = 9000.0f;
    /// More cars than the traffic pool holds, for the room a shift sets aside.
    static constexpr std::size_t kCarsAtMost = 128;

    engine::GameObject* player = nullptr;  ///< the rider; found by name "Player" at start
    std::vector<World> Worlds;             ///< every world of this location
    int startWorld = 0;                    ///< index of the first world
    int PoolAmount = 5;                    ///< clones made per segment template at start
    int currentWorld = 0;                  ///< world of the segments now being placed
    int prevworld = 0;    ///< world of the previous world choice (or the start world)
    int Tracklength = 0;  ///< segments to place before the next world choice
    int Trackcount = 0;   ///< segments placed since the last world choice
    /// The ride's score distance for the worlds' appearance windows. Empty when the rider
    /// carries no power-up state: then no window runs and every world keeps its weight.
    std::function<float()> scoreDistance;
    bool isItTimeTrialMode = false;  ///< set at start from "CurGamenMode"; no scene shift

    void Start() override;
    /// Appearance windows, then following the rider and the scene shift.
    void Update() override;

    /// Places the next segment at the pose, or begins a new run when this one is complete.
    /// exceptions: template indices of the current world that may not come next; an index
    /// that names no template of the world excludes nothing.
    void receiveSignal(const glm::vec3& position, const glm::quat& rotation,
                       const std::vector<int>& exceptions);
    /// Places a segment of the current world without ever changing the world (a fork
    /// branch); nullptr when the world has no templates.
    TrackObject* receiveSignal2(const glm::vec3& position, const glm::quat& rotation,
                                const std::vector<int>& exceptions);
    /// Chooses a world and places its first segment.
    void SeedWorld(const glm::vec3& position, const glm::quat& rotation,
                   const std::vector<int>& exceptions);
    /// A free clone of template track of world world; a new one when all are in use.
    engine::GameObject* CheckPool(int world, int track);

    /// Weighted random index over the first size weights (a random draw in [0, 1]).
    static int Probability(const std::vector<float>& weights, int size);
    /// The index Probability gives for the draw: the smallest index whose running sum
    /// exceeds draw × total; when none does (draw 1), the last index of weight above 0, or
    /// size − 1 when all weights are 0. A weight of 0 is never chosen unless all are. An
    /// empty list is a fault: logged, gives −1.
    static int PickByWeight(const std::vector<float>& weights, int size, float draw);

    /// Pooled segments now on the road.
    int ActiveSegmentCount() const;
    /// Obstacles the seeders of the segments on the road have placed and that are there now.
    int ActiveObstacleCount() const;
    /// How far ahead of the rider, along its way, the segments on the road reach (units).
    float RoadAhead() const;

  private:
    /// Logs the first world whose appearance window ends before it begins; the count of
    /// worlds before it (all of them when there is none).
    size_t CheckAppearanceWindows() const;
    void UpdateAppearanceWindows(float distance);
    void ShiftSceneToOrigin();
    /// The current world's template weights with the exceptions zeroed.
    const std::vector<float>& TrackWeights(const std::vector<int>& exceptions);
    /// Puts the segment at the pose and on the road, and seeds its obstacles.
    void Place(engine::GameObject& segment, const glm::vec3& position, const glm::quat& rotation);
    static engine::GameObject* MakeIdleClone(const Tracks& tracks);

    struct Carried {
        engine::Transform* transform;
        engine::Transform* parent;
    };
    /// The worlds whose appearance windows run: those before the first contradictory one, found
    /// once at start (the windows are scene data).
    size_t windowedWorlds_ = 0;
    // Kept between uses so that placing segments and shifting the scene allocate nothing.
    std::vector<float> weights_;
    std::vector<Carried> carried_;
    std::vector<engine::GameObject*> cars_;
};

}  // namespace game
