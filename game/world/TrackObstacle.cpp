#include "game/world/TrackObstacle.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RequiredLookup.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameNames.h"
#include "game/traffic/TrafficMode.h"
#include "game/world/PropPoolManager.h"
#include "game/world/WorldManager.h"

namespace game {
namespace {

/// Indices of one triangle pair of the guide mesh: a candidate and its direction.
constexpr int kIndicesPerPair = 6;
/// Placements of one walk the separation list holds without growing.
constexpr size_t kPlacementsReserved = 64;

const glm::quat kNoRotation(1.0f, 0.0f, 0.0f, 0.0f);

glm::vec3 RandomVector(const glm::vec3& min, const glm::vec3& max) {
    const float x = engine::Random::Range(min.x, max.x);
    const float y = engine::Random::Range(min.y, max.y);
    const float z = engine::Random::Range(min.z, max.z);
    return {x, y, z};
}

glm::quat Yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
}

void Flatten(engine::Transform& marker, transenum axis) {
    if (axis == transenum::None) return;
    glm::vec3 local = marker.localPosition();
    local[static_cast<int>(axis)] = 0.0f;
    marker.SetLocalPosition(local);
}

}  // namespace

void TrackObstacle::Awake() {
    if (!useCustomPoints && gam) {
        if (const auto* renderer = gam->GetComponent<engine::render::MeshRenderer>())
            mesh = renderer->mesh;
    }
    previouspoint.reserve(kPlacementsReserved);
    // What a walk places comes under this object, so that a ride's placing allocates nothing.
    transform().ReserveChildren(transform().children().size() + kPlacementsReserved);
    if (useother) {
        if (engine::GameObject* pools = engine::GameObject::FindWithTag(tag::PoolManager))
            poolManager = pools->GetComponent<PropPoolManager>();
    } else {
        MakeOwnClones();
    }
    // What the first seeding would set up, made now so that a seeding during the ride
    // allocates nothing.
    FirstSeedingSetUp();
}

void TrackObstacle::Start() {
    transform().SetLocalScale(glm::vec3(1.0f));
    ReadMode();
}

void TrackObstacle::ReadMode() {
    typeOfGameMode = CurrentTrafficMode();
    modeRead_ = true;
}

void TrackObstacle::LateUpdate() {
    if (Worktodo) seedobstacle();
}

void TrackObstacle::seedobstacle() {
    // The first placement of a fresh segment comes before the seeder's first frame.
    if (!modeRead_) ReadMode();
    if (!probabnotadded) FirstSeedingSetUp();
    if (useother && !poolManager)
        poolManager = &engine::GetRequiredComponent<PropPoolManager>(
            *this, engine::FindRequiredWithTag(*this, tag::PoolManager));
    if (useCustomPoints)
        WalkMarkerPoints();
    else
        WalkGuideMesh();
}

void TrackObstacle::FirstSeedingSetUp() {
    if (!useCustomPoints && mesh) {
        verts = mesh->positions;
        indices.assign(mesh->indices.begin(), mesh->indices.end());
    }
    probabs.clear();
    for (const Obstacles& kind : obstacles) probabs.push_back(kind.probability);
    temp = engine::GameObject::Create("temp", &transform());
    probabnotadded = true;
}

void TrackObstacle::BeginWalkUnlessUnderWay(int chunk) {
    if (Worktodo) return;
    currentMin = 0;
    Worktodo = true;
    AddValue = currentMax = chunk;
    previouspoint.clear();
}

void TrackObstacle::WalkMarkerPoints() {
    const int count = static_cast<int>(points.size());
    BeginWalkUnlessUnderWay(count);
    if (currentMax <= count) {
        for (int d = 0; d < currentMax; ++d) {
            const engine::Transform* point = points[static_cast<size_t>(currentMin + d)];
            const glm::vec3 position = point->position();
            SeedAt(position, point, position);
        }
    }
    Worktodo = false;
}

void TrackObstacle::WalkGuideMesh() {
    const int length = static_cast<int>(indices.size());
    // A chunk of at least one index, so that a walk always comes to its end.
    BeginWalkUnlessUnderWay(std::max(1, length / std::max(1, FramesMod)));
    if (currentMax > length) {
        Worktodo = false;
        return;
    }
    const engine::Transform& guide = gam->transform();
    auto centre = [&](int first) {
        glm::vec3 sum(0.0f);
        for (int i = first; i < first + 3; ++i) sum += verts[indices[static_cast<size_t>(i)]];
        return sum / 3.0f;
    };
    // Only pairs wholly inside the index list are walked.
    for (int d = 0; d < currentMax && d + kIndicesPerPair <= length; d += kIndicesPerPair)
        SeedAt(guide.TransformPoint(centre(d)), nullptr, guide.TransformDirection(centre(d + 3)));
    currentMin += AddValue;
    if (currentMax == length)
        currentMax = length + 1;
    else if (currentMax + AddValue > length)
        currentMax = length;
    else
        currentMax += AddValue;
}

void TrackObstacle::SeedAt(const glm::vec3& position, const engine::Transform* point,
                           const glm::vec3& rot) {
    const int k = WorldManager::Probability(probabs, static_cast<int>(probabs.size()));
    if (k < 0) return;
    const float chance = engine::Random::Value();
    const Obstacles& kind = obstacles[static_cast<size_t>(k)];
    engine::Transform& marker = temp->transform();
    marker.SetPosition(position);
    if (point)
        marker.SetRotation(point->rotation());
    else
        marker.SetLocalRotation(kNoRotation);
    Flatten(marker, kind.trans);
    for (const Procedures& step : kind.procedures) doProcedure(step, marker, rot);
    MakeRandPos(marker);
    const glm::vec3 at = marker.position();
    if (NearAnEarlierPlacement(at, kind.sepdist)) return;
    if (chance >= mainprobab) return;
    engine::GameObject* placed = CheckPool(k);
    placed->transform().SetPositionAndRotation(at, marker.rotation());
    previouspoint.push_back(placed->transform().position());
    placed->SetActive(true);
    placed->transform().SetParent(&transform(), true);
}

bool TrackObstacle::NearAnEarlierPlacement(const glm::vec3& position, float sepdist) const {
    return std::any_of(previouspoint.begin(), previouspoint.end(), [&](const glm::vec3& earlier) {
        return glm::distance(position, earlier) < sepdist;
    });
}

void TrackObstacle::MakeRandPos(engine::Transform& car) {
    glm::vec3 local = car.localPosition();
    float yaw = 180.0f;  // the rider's direction
    if (typeOfGameMode == kTwoWayModeIndex) {
        if (engine::Random::Range(0, 2) == 1) {
            yaw = 0.0f;  // oncoming
            local.x = engine::Random::Range(0, 2) == 1 ? lanePositions[3] : lanePositions[2];
        } else {
            local.x = engine::Random::Range(0, 2) == 1 ? lanePositions[1] : lanePositions[0];
        }
    } else {
        local.x = lanePositions[static_cast<size_t>(engine::Random::Range(0, 4))];
    }
    car.SetLocalPositionAndRotation(local, Yaw(yaw));
}

engine::GameObject* TrackObstacle::CheckPool(int randtrack) {
    if (useother) {
        poolObstacle& entry = poolManager->pObstacle.at(
            static_cast<size_t>(obstacles[static_cast<size_t>(randtrack)].otherID));
        for (engine::GameObject* object : entry.pools) {
            if (!object->activeInHierarchy()) return object;
        }
        engine::GameObject* clone = engine::Instantiate(entry.obstacle, glm::vec3(0.0f),
                                                        kNoRotation, &poolManager->transform());
        entry.pools.push_back(clone);
        clone->SetActive(false);
        return clone;
    }
    Obstacles& kind = obstacles[static_cast<size_t>(randtrack)];
    for (engine::GameObject* object : kind.poolTrack) {
        if (!object->activeInHierarchy()) return object;
    }
    engine::GameObject* clone =
        engine::Instantiate(kind.obstacle, glm::vec3(0.0f), kNoRotation, &transform());
    kind.poolTrack.push_back(clone);
    return clone;
}

void TrackObstacle::doProcedure(const Procedures& p, engine::Transform& temp,
                                const glm::vec3& rot) {
    switch (p.id) {
        case 0:
            if (glm::length(rot) > 0.0f)
                temp.SetRotation(glm::rotation(glm::vec3(0.0f, 1.0f, 0.0f), glm::normalize(rot)));
            break;
        case 1:
            temp.Rotate(p.rot);
            break;
        case 2:
            temp.SetLocalPosition(temp.localPosition() + p.add);
            break;
        case 3:
            temp.Rotate(RandomVector(p.RandomRotmin, p.RandomRotmax));
            break;
        case 4:
            temp.SetLocalPosition(temp.localPosition() +
                                  RandomVector(p.RandomPosmin, p.RandomPosmax));
            break;
        case 5:
            if (p.rotaxis) temp.LookAt(p.rotaxis->position());
            break;
        case 6:
            temp.Translate(RandomVector(p.Randomtransmin, p.Randomtransmax));
            break;
        case 7:
            temp.Translate(p.TransformVector);
            break;
        case 8:
            if (p.rotatevector) temp.SetRotation(p.rotatevector->rotation());
            break;
        default:
            break;
    }
}

int TrackObstacle::ActivePlacedCount() const {
    int count = 0;
    for (const engine::Transform* child : transform().children()) {
        const engine::GameObject& object = child->gameObject();
        if (&object != temp && &object != gam && object.activeInHierarchy()) ++count;
    }
    return count;
}

void TrackObstacle::MakeOwnClones() {
    if (!mesh && !useCustomPoints) {
        engine::Log::Error("Mesh Has not been assigned");
        return;
    }
    if (PooledAmount <= 0) return;
    for (Obstacles& kind : obstacles) {
        for (int i = 0; i < PooledAmount; ++i) {
            engine::GameObject* clone =
                engine::Instantiate(kind.obstacle, glm::vec3(0.0f), kNoRotation, &transform());
            kind.poolTrack.push_back(clone);
            clone->SetActive(false);
        }
    }
}

}  // namespace game
