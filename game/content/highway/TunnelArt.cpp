#include "game/content/highway/TunnelArt.h"

#include <array>
#include <random>

#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "game/content/art/MeshParts.h"
#include "game/content/art/Palette.h"
#include "game/content/highway/HighwayScenery.h"

namespace game::content {
namespace {

using engine::render::MeshBuilder;

/// From the barrier's face to the tube's wall: room for a walkway.
constexpr float kWallGap = 1.4f;
constexpr float kInnerHeight = 8.5f;
constexpr float kWallThickness = 1.0f;
constexpr float kCeilingThickness = 0.8f;
constexpr float kTileHeight = 3.0f;
constexpr float kWalkwayWidth = 1.0f;
constexpr float kWalkwayHeight = 0.35f;
/// Lamp strips in two rows, one every kLampSpacing along the tube.
constexpr float kLampRowX = 6.0f;
constexpr float kLampSpacing = 10.0f;
constexpr glm::vec3 kLampSize{0.35f, 0.12f, 4.0f};
/// The hill: its flat top, how far it reaches either side before its slopes, and where the
/// slopes meet the ground; the portal's concrete beside the opening and the slope before it.
constexpr float kHillHeight = 16.0f;
constexpr float kHillHalfWidth = 50.0f;
constexpr float kHillFootX = 90.0f;
constexpr float kPortalShoulder = 12.0f;
constexpr float kPortalDepth = 2.0f;
constexpr float kFrontSlopeRun = 24.0f;

constexpr glm::vec4 kTile{0.80f, 0.77f, 0.66f, 1.0f};
constexpr glm::vec4 kWall{0.46f, 0.46f, 0.48f, 1.0f};
constexpr glm::vec4 kCeiling{0.30f, 0.30f, 0.32f, 1.0f};
constexpr glm::vec4 kLamp{1.0f, 0.86f, 0.6f, 1.0f};
constexpr glm::vec4 kLampGlow{0.95f, 0.75f, 0.45f, 1.0f};
constexpr std::array<float, 2> kSides{-1.0f, 1.0f};  ///< right (negative x), left

/// Inner faces of the walls: [0] right, [1] left.
std::array<float, 2> WallXs(const TunnelMeasures& m) {
    return {m.rightWallX, m.leftWallX};
}

std::shared_ptr<engine::render::Mesh> Tube(const TunnelMeasures& m) {
    const float midZ = -m.length * 0.5f;
    const float width = m.leftWallX - m.rightWallX;
    const float midX = (m.leftWallX + m.rightWallX) * 0.5f;
    MeshParts parts;
    for (size_t side = 0; side < 2; ++side) {
        const float face = WallXs(m)[side];
        const float out = kSides[side];
        parts.Add(MeshBuilder::Box({kWallThickness, m.innerHeight, m.length}, kWall),
                  {face + out * kWallThickness * 0.5f, m.innerHeight * 0.5f, midZ});
        // Pale tiles up to head height, the way tunnels keep the lamps' light low down.
        parts.Add(MeshBuilder::Box({0.05f, kTileHeight, m.length}, kTile),
                  {face - out * 0.025f, kTileHeight * 0.5f, midZ});
        parts.Add(MeshBuilder::Box({kWalkwayWidth, kWalkwayHeight, m.length}, palette::Concrete),
                  {face - out * kWalkwayWidth * 0.5f, kWalkwayHeight * 0.5f, midZ});
    }
    parts.Add(
        MeshBuilder::Box({width + 2.0f * kWallThickness, kCeilingThickness, m.length}, kCeiling),
        {midX, m.innerHeight + kCeilingThickness * 0.5f, midZ});
    return parts.Merge("TunnelTube");
}

std::shared_ptr<engine::render::Mesh> Lamps(const TunnelMeasures& m) {
    auto strip = MeshBuilder::Box(kLampSize, kLamp);
    MeshParts parts;
    for (float z = -kLampSpacing * 0.5f; z > -m.length; z -= kLampSpacing)
        for (float x : {-kLampRowX, kLampRowX})
            parts.Add(strip, {x, m.innerHeight - kLampSize.y * 0.5f, z});
    return parts.Merge("TunnelLamps");
}

/// A portal's concrete face at z (facing the way `facing` points along z): blocks beside the
/// opening and a lintel over it, a dark frame round the opening and a cornice on top.
void AddPortal(MeshParts& parts, const TunnelMeasures& m, float z, float facing) {
    const float backZ = z - facing * kPortalDepth * 0.5f;
    for (size_t side = 0; side < 2; ++side) {
        const float face = WallXs(m)[side];
        parts.Add(MeshBuilder::Box({kPortalShoulder, kHillHeight, kPortalDepth}, palette::Concrete),
                  {face + kSides[side] * kPortalShoulder * 0.5f, kHillHeight * 0.5f, backZ});
        parts.Add(MeshBuilder::Box({0.6f, m.innerHeight, 0.3f}, palette::ConcreteDark),
                  {face + kSides[side] * 0.3f, m.innerHeight * 0.5f, z + facing * 0.15f});
    }
    const float width = m.leftWallX - m.rightWallX;
    const float midX = (m.leftWallX + m.rightWallX) * 0.5f;
    const float lintel = kHillHeight - m.innerHeight;
    parts.Add(MeshBuilder::Box({width, lintel, kPortalDepth}, palette::Concrete),
              {midX, m.innerHeight + lintel * 0.5f, backZ});
    parts.Add(MeshBuilder::Box({width + 1.2f, 0.6f, 0.3f}, palette::ConcreteDark),
              {midX, m.innerHeight + 0.3f, z + facing * 0.15f});
    const float portalWidth = width + 2.0f * kPortalShoulder;
    parts.Add(
        MeshBuilder::Box({portalWidth + 1.0f, 0.6f, kPortalDepth + 0.6f}, palette::ConcreteDark),
        {midX, kHillHeight + 0.3f, backZ});
    // The hillside slopes down towards the road either side of the portal.
    for (size_t side = 0; side < 2; ++side) {
        const float inner = WallXs(m)[side] + kSides[side] * kPortalShoulder;
        const float span = kHillFootX - kSides[side] * inner;
        parts.Add(MeshBuilder::Wedge({span, kHillHeight, kFrontSlopeRun}, palette::Hill),
                  {inner + kSides[side] * span * 0.5f, kHillHeight * 0.5f,
                   z + facing * (kFrontSlopeRun * 0.5f - kPortalDepth)},
                  {0.0f, facing > 0.0f ? 180.0f : 0.0f, 0.0f});
    }
}

std::shared_ptr<engine::render::Mesh> Hill(const TunnelMeasures& m) {
    MeshParts parts;
    AddPortal(parts, m, 0.0f, 1.0f);
    AddPortal(parts, m, -m.length, -1.0f);
    // Around the tube, never in front of its ends: the hill's faces would close the portals.
    const float inside = m.length - 2.0f * kPortalDepth;
    const float midZ = -m.length * 0.5f;
    for (size_t side = 0; side < 2; ++side) {
        const float outerWall = WallXs(m)[side] + kSides[side] * kWallThickness;
        const float width = kHillHalfWidth - kSides[side] * outerWall;
        parts.Add(MeshBuilder::Box({width, kHillHeight, inside}, palette::Hill),
                  {outerWall + kSides[side] * width * 0.5f, kHillHeight * 0.5f, midZ});
        const float run = kHillFootX - kHillHalfWidth;
        parts.Add(MeshBuilder::Wedge({inside, kHillHeight, run}, palette::Hill),
                  {kSides[side] * (kHillHalfWidth + run * 0.5f), kHillHeight * 0.5f, midZ},
                  {0.0f, kSides[side] > 0.0f ? -90.0f : 90.0f, 0.0f});
    }
    const float top = m.innerHeight + kCeilingThickness;
    parts.Add(MeshBuilder::Box(
                  {m.leftWallX - m.rightWallX + 2.0f * kWallThickness, kHillHeight - top, inside},
                  palette::Hill),
              {(m.leftWallX + m.rightWallX) * 0.5f, (top + kHillHeight) * 0.5f, midZ});
    // Knolls and pines on the hill's top; the same every time.
    std::mt19937 random(331u);
    std::uniform_real_distribution<float> along(-m.length + 30.0f, -30.0f);
    std::uniform_real_distribution<float> across(-kHillHalfWidth + 8.0f, kHillHalfWidth - 8.0f);
    for (int i = 0; i < 3; ++i)
        scenery::AddHill(parts, {across(random) * 0.5f, kHillHeight, along(random)}, 22.0f, 7.0f);
    for (int i = 0; i < 26; ++i)
        scenery::AddPine(parts, {across(random), kHillHeight, along(random)},
                         0.8f + 0.4f * static_cast<float>(i % 3) / 2.0f, i % 2 == 0);
    return parts.Merge("TunnelHill");
}

}  // namespace

TunnelMeasures::TunnelMeasures(const HighwayTuning& highway)
    : length(highway.segmentLength),
      rightWallX(highway.BarrierFaceXs()[0] - kWallGap),
      leftWallX(highway.BarrierFaceXs()[1] + kWallGap),
      innerHeight(kInnerHeight) {}

TunnelArt::TunnelArt(const HighwayTuning& highway)
    : measures(highway),
      road(0.0f, highway.segmentLength, highway),
      tube(Tube(measures)),
      lamps(Lamps(measures)),
      hill(Hill(measures)),
      lampGlow(std::make_shared<engine::render::Material>("TunnelLamp")) {
    lampGlow->SetColor("_EmissionColor", kLampGlow);
}

}  // namespace game::content
