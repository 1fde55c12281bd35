#pragma once
// An obstacle seeder on a road segment: each time the generator places the segment it walks a
// set of candidate points, the triangle pairs of a guide mesh (gam) or a list of marker
// points, and at each one picks a kind by weight, puts its working marker there, applies the
// kind's placement steps, moves the marker into one of the four lanes facing that lane's
// traffic, and then, with the chance mainprobab and only where no object it has placed this
// time lies nearer than the kind's sepdist, places an idle pooled object of that kind on the
// marker, a child of the seeder from then on.
//
// A guide-mesh walk is spread over FramesMod frames: each call walks from the mesh's start to
// a bound that grows by a chunk, so the early triangle pairs are offered again in later calls
// and the separation keeps the repeats apart. Marker points are walked in one call.
//
// In the two-way mode the lanes at positive x carry oncoming traffic, so obstacles there face
// it; in every other mode everything faces the rider's way. The mode is read before the first
// seeding, which for a fresh segment comes before the seeder's first frame.
//
// The seeder never switches its objects off: they stay until something else does (the
// obstacles switch themselves off behind the rider) or their segment leaves the road, which
// makes them idle for any seeder to take.

#include <array>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "game/world/Obstacles.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::render {
class Mesh;
}  // namespace engine::render

namespace game {

class PropPoolManager;

class TrackObstacle : public engine::Component {
  public:
    /// x of lanes 0 to 3 in the seeder's frame (units), the traffic's lanes.
    std::array<float, 4> lanePositions{-11.2f, -4.0f, 3.76f, 11.04f};

    // What is placed.

    bool useother = false;  ///< take objects from the shared prop pools, not own clones
    PropPoolManager* poolManager = nullptr;  ///< the shared pools, tagged "PoolManager"
    std::vector<Obstacles> obstacles;        ///< the kinds; at least one
    float mainprobab = 0.5f;                 ///< chance of a placement at a candidate point, 0..1
    int PooledAmount = 2;                    ///< own clones made per kind when the seeder is made

    // Where: a guide mesh or marker points.

    engine::GameObject* gam = nullptr;  ///< carries the guide mesh; its transform places it
    std::shared_ptr<const engine::render::Mesh> mesh;  ///< the guide mesh, from gam
    bool useCustomPoints = false;                      ///< walk points instead of the mesh
    std::vector<engine::Transform*> points;            ///< the marker points
    int FramesMod = 2;  ///< frames a guide-mesh walk is spread over, at least 1

    // The walk in progress.

    int currentMin = 0;     ///< start of this chunk (indices or points)
    int AddValue = 0;       ///< chunk size
    int currentMax = 0;     ///< bound of this call's walk
    bool Worktodo = false;  ///< a walk is in progress

    // Set up when the seeder is made (the first seeding would otherwise).

    bool probabnotadded = false;         ///< the first seeding's set-up is done
    std::vector<glm::vec3> verts;        ///< the guide mesh's vertices
    std::vector<unsigned> indices;       ///< its triangle index list
    std::vector<float> probabs;          ///< the kinds' weights
    engine::GameObject* temp = nullptr;  ///< the working marker, a child of this object
    int typeOfGameMode = 1;              ///< mode index, read when the seeder is made
    /// Where the objects of this placement of the segment stand (world positions); the
    /// separation keeps new ones away from them.
    std::vector<glm::vec3> previouspoint;

    /// Makes the own clones (without shared pools) or finds the shared pools, and sets up
    /// what the seeding needs.
    void Awake() override;
    /// A seeder's own scale is always 1; reads the mode again.
    void Start() override;
    /// Goes on with a guide-mesh walk in progress.
    void LateUpdate() override;

    /// Seeds the segment: a whole walk over marker points, or the next chunk of a guide-mesh
    /// walk (the first chunk when none is in progress).
    void seedobstacle();
    /// Puts the marker into a random lane, turned to that lane's direction of travel; keeps
    /// its local y and z.
    void MakeRandPos(engine::Transform& car);
    /// An idle object of kind randtrack; a new clone when all are in use.
    engine::GameObject* CheckPool(int randtrack);
    /// Applies placement step p to the marker temp; rot is the candidate's direction vector.
    static void doProcedure(const Procedures& p, engine::Transform& temp, const glm::vec3& rot);

    /// Objects this seeder has placed that are on the road now.
    int ActivePlacedCount() const;

  private:
    void ReadMode();
    void FirstSeedingSetUp();
    /// A new walk, its first chunk that long, forgetting the last placement's positions.
    void BeginWalkUnlessUnderWay(int chunk);
    void WalkGuideMesh();
    void WalkMarkerPoints();
    /// One candidate point: kind, marker, steps, lane, separation, chance, placement.
    void SeedAt(const glm::vec3& position, const engine::Transform* point, const glm::vec3& rot);
    bool NearAnEarlierPlacement(const glm::vec3& position, float sepdist) const;
    void MakeOwnClones();

    bool modeRead_ = false;
};

}  // namespace game
