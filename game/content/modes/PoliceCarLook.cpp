#include "game/content/modes/PoliceCarLook.h"

#include <string>

#include "engine/render/MeshBuilder.h"
#include "game/core/GameNames.h"

namespace game::content {
namespace {

constexpr glm::vec4 kWhite{0.95f, 0.95f, 0.96f, 1.0f};
constexpr glm::vec4 kBlack{0.06f, 0.06f, 0.08f, 1.0f};
constexpr glm::vec4 kGlass{0.12f, 0.16f, 0.22f, 1.0f};
constexpr glm::vec4 kCheckerBlue{0.08f, 0.22f, 0.75f, 1.0f};
constexpr glm::vec4 kCheckerYellow{1.0f, 0.86f, 0.1f, 1.0f};
// The lamps of the bar while they are dark: deep red and deep blue glass.
constexpr glm::vec4 kDarkRed{0.35f, 0.04f, 0.04f, 1.0f};
constexpr glm::vec4 kDarkBlue{0.04f, 0.08f, 0.35f, 1.0f};

constexpr float kLength = 4.8f;
constexpr float kWidth = 1.86f;
constexpr float kFloorY = 0.3f;
constexpr float kBodyHeight = 0.66f;
constexpr float kCabinLength = 2.3f;
constexpr float kCabinHeight = 0.48f;
constexpr float kCabinZ = -0.2f;
constexpr float kRoofY = kFloorY + kBodyHeight + kCabinHeight + 0.03f;
constexpr glm::vec3 kLampSize{0.58f, 0.15f, 0.3f};
constexpr float kBarY = kRoofY + 0.1f;

/// The chequered band along one side (x = side) and across the back: squares in turn.
void AddCheckers(std::vector<CarBlock>& blocks) {
    constexpr float kSquare = 0.4f;
    constexpr float kBandY = kFloorY + 0.36f;
    const int alongSide = static_cast<int>(kLength / kSquare);
    for (float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < alongSide; ++i) {
            const float z = -kLength / 2 + kSquare * (static_cast<float>(i) + 0.5f);
            for (int row = 0; row < 2; ++row) {
                const bool blue = (i + row) % 2 == 0;
                blocks.push_back({{side * (kWidth / 2 + 0.01f), kBandY + row * 0.2f, z},
                                  {0.02f, 0.2f, kSquare},
                                  blue ? kCheckerBlue : kCheckerYellow});
            }
        }
    }
    const int across = static_cast<int>(kWidth / kSquare);
    for (int i = 0; i < across; ++i) {
        const float x = -kWidth / 2 + (kWidth - across * kSquare) / 2 + kSquare * (i + 0.5f);
        blocks.push_back({{x, kBandY + 0.1f, -kLength / 2 - 0.01f},
                          {kSquare, 0.2f, 0.02f},
                          i % 2 == 0 ? kCheckerBlue : kCheckerYellow});
    }
}

}  // namespace

CarLook PoliceCarLook() {
    CarLook look;
    look.name = std::string(object_name::PoliceCar);
    look.length = kLength;
    look.width = kWidth;
    look.height = 1.5f;
    const float top = kFloorY + kBodyHeight;
    look.blocks = {
        {{0.0f, kFloorY + kBodyHeight / 2, 0.0f}, {kWidth, kBodyHeight, kLength}, kWhite},
        // Black bonnet and boot lid.
        {{0.0f, top + 0.01f, 1.62f}, {kWidth - 0.1f, 0.03f, 1.5f}, kBlack},
        {{0.0f, top + 0.01f, -1.95f}, {kWidth - 0.1f, 0.03f, 0.85f}, kBlack},
        {{0.0f, top + kCabinHeight / 2, kCabinZ},
         {kWidth - 0.12f, kCabinHeight, kCabinLength},
         kGlass},
        {{0.0f, kRoofY, kCabinZ}, {kWidth - 0.08f, 0.06f, kCabinLength - 0.15f}, kWhite},
        // The push bar at the nose.
        {{0.0f, 0.55f, kLength / 2 + 0.16f}, {1.2f, 0.08f, 0.06f}, kBlack},
        {{-0.45f, 0.45f, kLength / 2 + 0.1f}, {0.07f, 0.45f, 0.1f}, kBlack},
        {{0.45f, 0.45f, kLength / 2 + 0.1f}, {0.07f, 0.45f, 0.1f}, kBlack},
        // The light bar: its black base and the two lamps, dark until a pursuit lights them.
        {{0.0f, kBarY - 0.09f, kCabinZ}, {1.3f, 0.05f, 0.34f}, kBlack},
        {LightBarLampCenter(-1.0f), kLampSize - glm::vec3(0.01f), kDarkRed},
        {LightBarLampCenter(1.0f), kLampSize - glm::vec3(0.01f), kDarkBlue},
    };
    AddCheckers(look.blocks);
    look.axles = {1.45f, -1.45f};
    look.wheelRadius = 0.33f;
    look.lampHeight = 0.74f;
    look.maxSpeed = 40.0f;
    return look;
}

glm::vec3 LightBarLampCenter(float side) {
    // The car's own left is -x.
    return {side * 0.33f, kBarY, kCabinZ};
}

std::shared_ptr<engine::render::Mesh> LightBarLampMesh() {
    return engine::render::MeshBuilder::Box(kLampSize, glm::vec4(1.0f));
}

}  // namespace game::content
