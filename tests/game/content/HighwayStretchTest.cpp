// What every stretch of the highway must carry for the road world and the rider: the
// segment's triggers and NextTrackRefPoint, two border walls, the road's reference point,
// lane markings around the four traffic lanes, dashes that run on across the joints, and a
// roadside. One table row per template: the start road and the four segments.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/art/Tuning.h"
#include "game/content/highway/HighwaySegment.h"
#include "game/content/highway/HighwayStartRoad.h"
#include "game/core/GameNames.h"
#include "game/core/SettingsKeys.h"
#include "game/world/SendSignal.h"
#include "game/world/TrackObject.h"
#include "tests/support/HeadlessGame.h"

namespace game::content {
namespace {

/// Half a car's width and a little: a car in the middle of its lane keeps off the lines.
constexpr float kCarRoom = 3.0f;

const HighwayTuning& Highway() {
    return Tuning::Game().highway;
}

struct Stretch {
    std::string name;
    engine::Prefab prefab;
    float startZ;  ///< where the rider comes in
    float endZ;    ///< where the next segment begins
};

std::vector<Stretch> Stretches() {
    std::vector<Stretch> all{{kHighwayStartRoadName, HighwayStartRoad(Highway()),
                              Highway().startRoadBehind, -Highway().startRoadLength}};
    for (HighwaySegmentKind kind : kHighwaySegmentKinds)
        all.push_back({std::string(HighwaySegmentName(kind)), HighwaySegment(kind, Highway()), 0.0f,
                       -Highway().segmentLength});
    return all;
}

float Width(const engine::render::Mesh& mesh) {
    float minX = 1e9f, maxX = -1e9f;
    for (const glm::vec3& p : mesh.positions) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
    }
    return maxX - minX;
}

std::vector<engine::GameObject*> ChildrenTagged(engine::GameObject& root, const char* tag) {
    std::vector<engine::GameObject*> found;
    for (engine::Transform* child : root.transform().children())
        if (child->gameObject().CompareTag(tag)) found.push_back(&child->gameObject());
    return found;
}

/// The z range a box collider covers, in its stretch's space (stretches are built unturned).
std::pair<float, float> ZRange(const engine::GameObject& object) {
    const auto* box = object.GetComponent<engine::BoxCollider>();
    const float z = object.transform().localPosition().z + box->center().z;
    return {z - box->size().z * 0.5f, z + box->size().z * 0.5f};
}

/// The road's markings follow the stored mode: one-way unless a test stores another.
class HighwayStretchTest : public testing::Test, protected testsupport::HeadlessGame {};

TEST_F(HighwayStretchTest, EachStretchCarriesTheSegmentsParts) {
    for (const Stretch& s : Stretches()) {
        SCOPED_TRACE(s.name);
        engine::GameObject* root = engine::Instantiate(s.prefab);
        const auto* track = root->GetComponent<TrackObject>();
        ASSERT_NE(track, nullptr);
        ASSERT_NE(track->NextTrackRefPoint, nullptr);
        EXPECT_EQ(track->NextTrackRefPoint->transform().localPosition(),
                  glm::vec3(0.0f, 0.0f, s.endZ));
        const std::array<float, 2> faces = Highway().BarrierFaceXs();
        for (engine::GameObject* trigger : {track->EnterTrigger, track->ExitTrigger}) {
            ASSERT_NE(trigger, nullptr);
            const auto* volume = trigger->GetComponent<engine::BoxCollider>();
            ASSERT_NE(volume, nullptr);
            EXPECT_TRUE(volume->isTrigger());
            EXPECT_GE(volume->size().x, faces[1] - faces[0]) << "the rider can pass beside it";
        }
        EXPECT_GT(ZRange(*track->EnterTrigger).first, s.startZ - 10.0f);
        EXPECT_LT(ZRange(*track->ExitTrigger).second, s.endZ + 10.0f);
        EXPECT_GE(ZRange(*track->ExitTrigger).first, s.endZ) << "left before the next begins";

        const std::vector<engine::GameObject*> borders = ChildrenTagged(*root, "Border");
        ASSERT_EQ(borders.size(), 2u);
        std::vector<float> xs;
        for (engine::GameObject* wall : borders) {
            EXPECT_EQ(wall->layer, 9);
            const auto* box = wall->GetComponent<engine::BoxCollider>();
            ASSERT_NE(box, nullptr);
            EXPECT_FALSE(box->isTrigger());
            EXPECT_LE(ZRange(*wall).first, s.endZ);
            EXPECT_GE(ZRange(*wall).second, s.startZ);
            xs.push_back(wall->transform().localPosition().x);
        }
        std::sort(xs.begin(), xs.end());
        EXPECT_LT(xs[0], Highway().laneCenters.front());
        EXPECT_GT(xs[1], Highway().laneCenters.back());

        const std::vector<engine::GameObject*> roads = ChildrenTagged(*root, "Road");
        ASSERT_EQ(roads.size(), 1u);
        EXPECT_NE(roads[0]->transform().Find("TargetDirection"), nullptr);

        engine::Transform* scenery = root->transform().Find("Scenery");
        ASSERT_NE(scenery, nullptr);
        EXPECT_GT(
            scenery->gameObject().GetComponent<engine::render::MeshRenderer>()->mesh->vertexCount(),
            0);
    }
}

TEST_F(HighwayStretchTest, MarkingsFrameEachTrafficLaneAroundItsCentre) {
    for (const Stretch& s : Stretches()) {
        SCOPED_TRACE(s.name);
        engine::GameObject* root = engine::Instantiate(s.prefab);
        std::vector<float> markings;
        for (const char* name :
             {"LaneLine_0", "LaneLine_1", "LaneLine_2", "EdgeLine_Right", "EdgeLine_Left"}) {
            engine::Transform* line = root->transform().Find(name);
            ASSERT_NE(line, nullptr) << name;
            markings.push_back(line->localPosition().x);
        }
        std::sort(markings.begin(), markings.end());
        // The lanes are not all equally wide; the lines run halfway between their centres,
        // so each car rides close to the middle of its lane with room either side.
        for (size_t lane = 0; lane < 4; ++lane) {
            const float centre = Highway().laneCenters[lane];
            EXPECT_NEAR((markings[lane] + markings[lane + 1]) * 0.5f, centre, 0.2f)
                << "lane " << lane;
            EXPECT_GT(centre - markings[lane], kCarRoom) << "lane " << lane;
            EXPECT_GT(markings[lane + 1] - centre, kCarRoom) << "lane " << lane;
        }
    }
}

TEST_F(HighwayStretchTest, TwoWayRoadsSplitTheDirectionsWithADoubleSolidLine) {
    keys::CurGamenMode.Set(std::string(mode::TwoWayMode));
    for (const Stretch& s : Stretches()) {
        SCOPED_TRACE(s.name);
        engine::GameObject* root = engine::Instantiate(s.prefab);
        engine::GameObject& middle = root->transform().Find("LaneLine_1")->gameObject();
        const engine::Transform& at = middle.transform();
        EXPECT_NEAR(at.localPosition().x, Highway().LaneLineXs()[1], 1e-4f);
        const engine::render::Mesh& line =
            *middle.GetComponent<engine::render::MeshRenderer>()->mesh;
        // Unbroken from end to end, two lines with a line's width of asphalt between them.
        float minZ = 1e9f, maxZ = -1e9f;
        bool inTheGap = false;
        for (size_t i = 0; i < line.positions.size(); ++i) {
            const glm::vec3 p = line.positions[i] + at.localPosition();
            minZ = std::min(minZ, p.z);
            maxZ = std::max(maxZ, p.z);
            inTheGap |= std::abs(line.positions[i].x) < Highway().lineWidth * 0.5f - 1e-4f;
            EXPECT_GT(line.colors[i].r, line.colors[i].b + 0.5f) << "yellow";
        }
        EXPECT_NEAR(maxZ, s.startZ, 1e-3f);
        EXPECT_NEAR(minZ, s.endZ, 1e-3f);
        EXPECT_FALSE(inTheGap);
        EXPECT_NEAR(Width(line), 3.0f * Highway().lineWidth, 1e-4f);
        // The other lane lines stay dashed.
        const engine::render::Mesh& dashes = *root->transform()
                                                  .Find("LaneLine_0")
                                                  ->gameObject()
                                                  .GetComponent<engine::render::MeshRenderer>()
                                                  ->mesh;
        EXPECT_NEAR(Width(dashes), Highway().lineWidth, 1e-4f);
    }
}

TEST_F(HighwayStretchTest, DashesRunOnAcrossTheJoints) {
    // A segment's first dash ends at its root, so a stretch's last dash must stop one gap
    // short of its end, and its first dash must end at its start.
    for (const Stretch& s : Stretches()) {
        SCOPED_TRACE(s.name);
        engine::GameObject* root = engine::Instantiate(s.prefab);
        for (const char* name : {"LaneLine_0", "LaneLine_1", "LaneLine_2"}) {
            const engine::render::Mesh& dashes = *root->transform()
                                                      .Find(name)
                                                      ->gameObject()
                                                      .GetComponent<engine::render::MeshRenderer>()
                                                      ->mesh;
            float minZ = 1e9f, maxZ = -1e9f;
            for (const glm::vec3& p : dashes.positions) {
                minZ = std::min(minZ, p.z);
                maxZ = std::max(maxZ, p.z);
            }
            EXPECT_NEAR(maxZ, s.startZ, 1e-3f) << name;
            EXPECT_NEAR(minZ - s.endZ, Highway().dashGap, 1e-3f) << name;
        }
    }
}

TEST_F(HighwayStretchTest, StartRoadAsksForTheFirstSegmentAtItsEnd) {
    engine::GameObject* root = engine::Instantiate(HighwayStartRoad(Highway()));
    const auto* signal = root->GetComponent<SendSignal>();
    ASSERT_NE(signal, nullptr);
    ASSERT_NE(signal->refPoint, nullptr);
    EXPECT_EQ(signal->refPoint->transform().localPosition(),
              glm::vec3(0.0f, 0.0f, -Highway().startRoadLength));
    // Its TrackObject only takes it off the road once passed; the successor is SendSignal's.
    EXPECT_FALSE(root->GetComponent<TrackObject>()->yes);
}

}  // namespace
}  // namespace game::content
