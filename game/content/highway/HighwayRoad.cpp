#include "game/content/highway/HighwayRoad.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshBuilder.h"
#include "game/content/art/MeshParts.h"
#include "game/content/art/ModelObject.h"
#include "game/content/art/Palette.h"
#include "game/core/GameNames.h"
#include "game/core/SettingsKeys.h"
#include "game/ride/CrashLayers.h"
#include "game/world/SendSignal.h"
#include "game/world/TrackObject.h"

namespace game::content {
namespace {

using engine::render::MeshBuilder;

/// Lines sit a little above the asphalt so that they never flicker into it far ahead.
constexpr float kLineLift = 0.05f;
/// Ground rows so that the bend of the road has vertices to move, every this many units.
constexpr float kRowLength = 8.0f;
/// Asphalt runs on under the barrier by this much.
constexpr float kAsphaltPastBarrier = 0.4f;
constexpr float kBarrierDepth = 1.0f;  ///< of the border wall's collider
constexpr float kWallCentreY = 0.5f;   ///< the collider spans -0.5..1.5: the rider's rays at 0.5
constexpr float kWallHeight = 2.0f;
constexpr float kPostSpacing = 4.0f;
constexpr float kRailThickness = 0.15f;
constexpr float kRailHeight = 0.35f;
constexpr int kReflectorEveryPosts = 6;
constexpr std::array<float, 2> kSides{-1.0f, 1.0f};  ///< right (negative x), left
constexpr float kTriggerHeight = 6.0f;
constexpr float kGroundDepth = 1.0f;  ///< of the ground's collider, its top level with the road
constexpr float kGroundPastBarrier = 450.0f;  ///< as far as the verges and fields reach

int Rows(float length) {
    return std::max(1, static_cast<int>(std::lround(length / kRowLength)));
}

std::shared_ptr<engine::render::Mesh> DashedLine(float fromZ, float length,
                                                 const HighwayTuning& highway) {
    // Dash k covers z from -(k * period + dash) to -k * period, counted from the root, so that
    // the dashes of consecutive stretches run on without a break.
    const float period = highway.dashLength + highway.dashGap;
    const float toZ = fromZ - length;
    auto dash =
        MeshBuilder::PlaneStrip(highway.lineWidth, highway.dashLength, 1, palette::LineWhite);
    MeshParts dashes;
    for (int k = static_cast<int>(std::floor(-fromZ / period));
         - static_cast<float>(k) * period > toZ; ++k) {
        const float start = -(static_cast<float>(k) * period + highway.dashLength);
        if (start >= toZ && start + highway.dashLength <= fromZ)
            dashes.Add(dash, {0.0f, 0.0f, start});
    }
    return dashes.Merge("LaneDashes");
}

/// The crash barrier's rail and posts in its wall object's space; side -1 is the rider's
/// right (negative x), +1 the left, and the face towards the road is at x = -side * depth / 2.
std::shared_ptr<engine::render::Mesh> Guardrail(float side, float length,
                                                const HighwayTuning& highway) {
    const float face = -side * kBarrierDepth * 0.5f;
    const float railX = face + side * kRailThickness * 0.5f;
    const float postX = face + side * (kRailThickness + 0.1f);
    const float railY = -kWallCentreY + highway.barrierHeight - kRailHeight * 0.8f;
    auto rail = MeshBuilder::Box({kRailThickness, kRailHeight, kPostSpacing}, palette::Barrier);
    auto post = MeshBuilder::Box({0.2f, highway.barrierHeight, 0.2f}, palette::BarrierPost);
    auto reflector = MeshBuilder::Box({0.04f, 0.12f, 0.2f}, palette::Reflector);
    MeshParts parts;
    const int posts = std::max(1, static_cast<int>(length / kPostSpacing));
    for (int i = 0; i < posts; ++i) {
        const float z = length * 0.5f - (static_cast<float>(i) + 0.5f) * kPostSpacing;
        parts.Add(rail, {railX, railY, z});
        parts.Add(post, {postX, -kWallCentreY + highway.barrierHeight * 0.5f, z});
        if (i % kReflectorEveryPosts == 0) parts.Add(reflector, {face - side * 0.01f, railY, z});
    }
    return parts.Merge("Guardrail");
}

/// The verge's bands side by side from innerX outward, z from fromZ - length to fromZ.
std::shared_ptr<engine::render::Mesh> Verge(float innerX, float side, float fromZ, float length,
                                            const std::vector<VergeBand>& bands) {
    MeshParts parts;
    float x = innerX;
    for (const VergeBand& band : bands) {
        parts.Add(MeshBuilder::PlaneStrip(band.width, length, Rows(length), band.color),
                  {x + side * band.width * 0.5f, 0.0f, fromZ - length});
        x += side * band.width;
    }
    return parts.Merge("Verge");
}

float AsphaltEdge(const HighwayTuning& highway, size_t side) {
    return highway.BarrierFaceXs()[side] + kSides[side] * kAsphaltPastBarrier;
}

/// The two-way road's middle: two solid lines a line's width apart, between the directions.
std::shared_ptr<engine::render::Mesh> DoubleSolidLine(float length, const HighwayTuning& highway) {
    const auto line =
        MeshBuilder::PlaneStrip(highway.lineWidth, length, Rows(length), palette::LineYellow);
    MeshParts lines;
    for (float side : kSides) lines.Add(line, {side * highway.lineWidth, 0.0f, 0.0f});
    return lines.Merge("CentreLine");
}

}  // namespace

std::vector<VergeBand> GrassVerge() {
    return {{6.0f, palette::Grass}, {24.0f, palette::GrassDark}, {420.0f, palette::Grass}};
}

RoadStretchArt::RoadStretchArt(float fromZ, float length, const HighwayTuning& highway,
                               const std::vector<VergeBand>& verge)
    : fromZ(fromZ),
      length(length),
      highway(highway),
      twoWay(keys::CurGamenMode.Get() == mode::TwoWayMode) {
    const float width = AsphaltEdge(highway, 1) - AsphaltEdge(highway, 0);
    asphalt = MeshBuilder::PlaneStrip(width, length, Rows(length), palette::Asphalt);
    dashedLine = DashedLine(fromZ, length, highway);
    centreLine = twoWay ? DoubleSolidLine(length, highway) : dashedLine;
    edgeLine = MeshBuilder::PlaneStrip(highway.lineWidth, length, Rows(length), palette::LineWhite);
    for (size_t side = 0; side < 2; ++side) {
        guardrails[side] = Guardrail(kSides[side], length, highway);
        verges[side] = Verge(AsphaltEdge(highway, side), kSides[side], fromZ, length, verge);
    }
}

RoadStretch BuildRoadStretch(engine::Transform& root, const RoadStretchArt& art) {
    const HighwayTuning& highway = art.highway;
    const float toZ = art.fromZ - art.length;
    RoadStretch stretch;
    stretch.asphalt =
        AddModel("Asphalt", root, art.asphalt,
                 {(AsphaltEdge(highway, 0) + AsphaltEdge(highway, 1)) * 0.5f, 0.0f, toZ});

    const std::array<float, 3> lines = highway.LaneLineXs();
    for (size_t i = 0; i < lines.size(); ++i) {
        const bool middle = i == kCentreLineIndex;
        stretch.laneLines[i] = AddModel("LaneLine_" + std::to_string(i), root,
                                        middle ? art.centreLine : art.dashedLine,
                                        {lines[i], kLineLift, middle && art.twoWay ? toZ : 0.0f});
    }

    const std::array<float, 2> edges = highway.EdgeLineXs();
    const std::array<float, 2> faces = highway.BarrierFaceXs();
    const std::array<const char*, 2> edgeNames{"EdgeLine_Right", "EdgeLine_Left"};
    const std::array<const char*, 2> borderNames{"RightBorder", "LeftBorder"};
    const std::array<const char*, 2> vergeNames{"Verge_Right", "Verge_Left"};
    for (size_t side = 0; side < 2; ++side) {
        stretch.edgeLines[side] =
            AddModel(edgeNames[side], root, art.edgeLine, {edges[side], kLineLift, toZ});

        engine::GameObject* wall = engine::GameObject::Create(borderNames[side], &root);
        wall->tag = tag::Border;
        wall->layer = crash_layers::Roadside;
        wall->transform().SetLocalPosition({faces[side] + kSides[side] * kBarrierDepth * 0.5f,
                                            kWallCentreY, art.fromZ - art.length * 0.5f});
        wall->AddComponent<engine::BoxCollider>()->SetSize(
            {kBarrierDepth, kWallHeight, art.length});
        AddModel("Guardrail", wall->transform(), art.guardrails[side]);
        stretch.borders[side] = wall;

        AddModel(vergeNames[side], root, art.verges[side]);
    }

    // Under the road and the fields either side, for a thrown crash camera to land on: one
    // thrown from a bike leaning into a barrier flies out over it.
    engine::GameObject* ground = AddPivot(
        "Ground", root,
        {(faces[0] + faces[1]) * 0.5f, -kGroundDepth * 0.5f, art.fromZ - art.length * 0.5f});
    ground->layer = crash_layers::Ground;
    ground->AddComponent<engine::BoxCollider>()->SetSize(
        {faces[1] - faces[0] + 2.0f * kGroundPastBarrier, kGroundDepth, art.length});

    stretch.road = AddPivot("Road", root);
    stretch.road->tag = tag::Road;
    AddPivot(std::string(child_name::TargetDirection), stretch.road->transform(),
             {0.0f, 0.0f, -10.0f});
    return stretch;
}

engine::GameObject* AddRoadTrigger(const char* name, engine::Transform& root, float z,
                                   const HighwayTuning& highway) {
    const std::array<float, 2> faces = highway.BarrierFaceXs();
    engine::GameObject* trigger =
        AddPivot(name, root, {(faces[0] + faces[1]) * 0.5f, kTriggerHeight * 0.5f - 0.5f, z});
    auto* volume = trigger->AddComponent<engine::BoxCollider>();
    volume->SetSize({faces[1] - faces[0], kTriggerHeight, kRoadTriggerDepth});
    volume->SetTrigger(true);
    return trigger;
}

TrackObject& AddSegmentTrack(engine::GameObject& root, const HighwayTuning& highway, float length,
                             const std::vector<int>& notFollowedBy) {
    engine::Transform& t = root.transform();
    auto* track = root.AddComponent<TrackObject>();
    track->EnterTrigger = AddRoadTrigger("EnterTrigger", t, -kRoadTriggerDepth * 0.5f, highway);
    track->ExitTrigger =
        AddRoadTrigger("ExitTrigger", t, -length + kRoadTriggerDepth * 0.5f, highway);
    track->NextTrackRefPoint = AddPivot("NextTrackRefPoint", t, {0.0f, 0.0f, -length});
    track->SignalDistance = highway.signalDistance;
    track->DestroyTimer = highway.destroyTimer;
    track->NextTrackException = notFollowedBy;
    return *track;
}

void AddStartRoadTrack(engine::GameObject& root, const HighwayTuning& highway) {
    engine::Transform& t = root.transform();
    engine::GameObject* end = AddPivot("RefPoint", t, {0.0f, 0.0f, -highway.startRoadLength});
    auto* signal = root.AddComponent<SendSignal>();
    signal->refPoint = end;
    signal->signaldist = highway.signalDistance;

    auto* track = root.AddComponent<TrackObject>();
    track->yes = false;
    track->NextTrackRefPoint = end;
    track->DestroyTimer = highway.destroyTimer;
    track->EnterTrigger = AddRoadTrigger(
        "EnterTrigger", t, highway.startRoadBehind - kRoadTriggerDepth * 0.5f, highway);
    track->ExitTrigger = AddRoadTrigger(
        "ExitTrigger", t, -highway.startRoadLength + kRoadTriggerDepth * 0.5f, highway);
}

}  // namespace game::content
