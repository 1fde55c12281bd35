#pragma once
// A road segment (on the root of every segment template). Near its end it asks the
// generator once for its successor, or for up to three successors where the road forks;
// the exit triggers return it to its pool some seconds after the rider has left it. A fork
// branch waits until the rider has entered it before asking for a successor of its own,
// so that only the branch taken grows on.

#include <array>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

class TrackObstacle;
class WorldManager;

class TrackObject : public engine::Component {
  public:
    static constexpr int kMaxForkBranches = 3;

    /// The segment's obstacle seeders, seeded in this order each time it is placed.
    std::vector<TrackObstacle*> TrackObstacles;

    engine::GameObject* EnterTrigger = nullptr;  ///< trigger volume at the segment's start
    engine::GameObject* player = nullptr;        ///< the rider; found by name "Player" at start
    float SignalDistance = 50.0f;  ///< rider distance to NextTrackRefPoint that asks for more
    std::vector<int> NextTrackException;        ///< templates of the world that may not follow this
    bool yes = true;                            ///< the successor has not been asked for yet
    engine::GameObject* ExitTrigger = nullptr;  ///< trigger volume at the segment's end
    float DestroyTimer = 5.0f;  ///< seconds from the rider leaving it to its return to the pool
    bool HasTurns = false;      ///< ends in a turn: the successor waits for canCreate
    bool canCreate = false;     ///< set by the turn trigger
    WorldManager* worldmanager = nullptr;  ///< generator of the object tagged "GameManager"
    bool UseMultipleRefPoints = false;     ///< the segment forks into several successors
    /// Where the successor begins; the rider's distance to it asks for the successor.
    engine::GameObject* NextTrackRefPoint = nullptr;
    std::array<engine::GameObject*, kMaxForkBranches> nextTrackPoints{};  ///< fork branch poses
    int numPoints = 2;  ///< branches of a fork, at most kMaxForkBranches
    std::array<engine::GameObject*, kMaxForkBranches> ExitTriggers{};  ///< one per branch
    std::array<TrackObject*, kMaxForkBranches> TrackObjects{};         ///< the branches placed
    bool hasEnteredCheck = false;  ///< placed as a fork branch and not entered yet

    /// Finds the rider and the generator and fits the triggers (on the first placement).
    /// Fits the entry and exit triggers with their components when the segment is made, so
    /// that a pooled segment coming onto the road for the first time allocates nothing.
    void Awake() override;
    void Start() override;
    /// Asks for the successor once the rider is near the end.
    void Update() override;

    /// Returns every fork branch but exceptionID to its pool.
    void destroyOtherTracks(int exceptionID);
    /// Takes the segment off the road, ready for its next placement.
    void ReturnToPool();

  private:
    int BranchCount() const;
    void FitExitTrigger(engine::GameObject& trigger, int id);
};

}  // namespace game
