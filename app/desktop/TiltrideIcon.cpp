#include "app/desktop/TiltrideIcon.h"

#include <glm/common.hpp>

#include "game/content/art/Palette.h"

namespace tiltride::desktop {
namespace {

namespace palette = game::content::palette;

glm::vec3 Rgb(glm::vec4 colour) {
    return glm::vec3(colour);
}

// The highway's daylight sky, as the ride draws it.
constexpr glm::vec3 kSkyTop{0.22f, 0.50f, 0.90f};
constexpr glm::vec3 kSkyHorizon{0.78f, 0.87f, 0.97f};
constexpr glm::vec3 kSun{1.0f, 0.96f, 0.78f};
constexpr glm::vec3 kBikeRed{0.86f, 0.14f, 0.12f};
constexpr glm::vec3 kBikeRedLit{0.96f, 0.30f, 0.22f};
constexpr glm::vec3 kTailLight{1.0f, 0.78f, 0.52f};

constexpr float kHorizon = 0.55f;
constexpr glm::vec2 kContact{0.5f, 0.92f};  ///< where the rear tyre meets the road
constexpr float kLean = 16.0f;              ///< degrees: riding into a right-hand bend

/// The road's edges at depth t: 0 at the horizon, 1 at the bottom of the icon.
float RoadLeft(float t) {
    return 0.485f - 0.47f * t;
}
float RoadRight(float t) {
    return 0.515f + 0.47f * t;
}
float RoadY(float t) {
    return kHorizon + (1.0f - kHorizon) * t;
}

/// A painted stripe along the road at `across` (0 left edge .. 1 right edge) from depth t0 to
/// t1, as wide as `width` at the bottom of the icon and narrowing with the distance.
Shape RoadStripe(float across, float t0, float t1, float width) {
    auto at = [&](float t, float side) {
        const float x = RoadLeft(t) + across * (RoadRight(t) - RoadLeft(t));
        return glm::vec2(x + side * 0.5f * width * t, RoadY(t));
    };
    return Polygon({at(t0, -1), at(t0, 1), at(t1, 1), at(t1, -1)});
}

void PaintLandscape(IconPainter& icon) {
    icon.Fill([](glm::vec2) { return true; },
              [](glm::vec2 p) {
                  return glm::mix(kSkyTop, kSkyHorizon, glm::smoothstep(0.0f, kHorizon, p.y));
              });
    icon.Fill(Circle({0.75f, 0.22f}, 0.075f), kSun);
    // Low-poly hills: a ridge of facets, each pair lit from the sun's side.
    icon.Fill(Polygon({{0.0f, 0.47f},
                       {0.16f, 0.40f},
                       {0.30f, 0.48f},
                       {0.44f, 0.43f},
                       {0.58f, 0.49f},
                       {0.78f, 0.38f},
                       {1.0f, 0.46f},
                       {1.0f, 0.6f},
                       {0.0f, 0.6f}}),
              Rgb(palette::Hill));
    icon.Fill(Polygon({{0.16f, 0.40f}, {0.30f, 0.48f}, {0.20f, kHorizon}}), Rgb(palette::Pine));
    icon.Fill(Polygon({{0.78f, 0.38f}, {1.0f, 0.46f}, {1.0f, kHorizon}, {0.86f, kHorizon}}),
              Rgb(palette::Pine));
    icon.Fill(Polygon({{0.0f, kHorizon}, {1.0f, kHorizon}, {1.0f, 1.0f}, {0.0f, 1.0f}}),
              Rgb(palette::Grass));
    icon.Fill(Polygon({{0.0f, 0.62f}, {0.34f, kHorizon}, {0.0f, kHorizon}}),
              Rgb(palette::GrassDark));
    icon.Fill(Polygon({{1.0f, 0.70f}, {0.62f, kHorizon}, {1.0f, kHorizon}}),
              Rgb(palette::GrassDark));
}

void PaintRoad(IconPainter& icon) {
    icon.Fill(Polygon({{RoadLeft(0), kHorizon},
                       {RoadRight(0), kHorizon},
                       {RoadRight(1), 1.0f},
                       {RoadLeft(1), 1.0f}}),
              Rgb(palette::Asphalt));
    const glm::vec3 white = Rgb(palette::LineWhite);
    icon.Fill(RoadStripe(0.04f, 0.0f, 1.0f, 0.035f), white);
    icon.Fill(RoadStripe(0.96f, 0.0f, 1.0f, 0.035f), white);
    // Dashes equally long on the road, so shorter with the distance: depth t is 1 / distance.
    for (float across : {0.27f, 0.5f, 0.73f}) {
        for (float near = 1.0f; near > 0.08f; near /= 1.9f) {
            icon.Fill(RoadStripe(across, near / 1.45f, near, 0.03f), white);
        }
    }
}

/// The leaning rider and bike, drawn upright about the tyre's contact point and then turned.
void PaintRider(IconPainter& icon) {
    auto lean = [](Shape shape) { return Turned(std::move(shape), kContact, kLean); };
    auto both = [&](auto paint) {
        for (float side : {-1.0f, 1.0f}) paint(side);
    };
    const glm::vec2 c = kContact;

    // The shadow falls away from the sun, to the left.
    icon.Fill(Capsule({c.x - 0.12f, c.y + 0.005f}, {c.x + 0.06f, c.y + 0.005f}, 0.018f),
              Rgb(palette::AsphaltShoulder) * 0.75f);
    icon.Fill(lean(RoundedBox({c.x - 0.045f, c.y - 0.19f}, {c.x + 0.045f, c.y}, 0.03f)),
              Rgb(palette::Tyre));
    icon.Fill(lean(Capsule({c.x + 0.085f, c.y - 0.11f}, {c.x + 0.095f, c.y - 0.20f}, 0.026f)),
              Rgb(palette::Chrome));
    // Boots on the pegs, shins and thighs round the tank.
    both([&](float s) {
        const glm::vec2 hip{c.x + s * 0.075f, c.y - 0.33f};
        const glm::vec2 knee{c.x + s * 0.15f, c.y - 0.25f};
        const glm::vec2 foot{c.x + s * 0.11f, c.y - 0.15f};
        icon.Fill(lean(Capsule(hip, knee, 0.04f)), Rgb(palette::Jeans));
        icon.Fill(lean(Capsule(knee, foot, 0.033f)), Rgb(palette::Jeans));
        icon.Fill(lean(Circle(foot + glm::vec2(0.0f, 0.01f), 0.03f)), Rgb(palette::Boot));
    });
    // The tail: two flat faces, the one towards the sun lit.
    icon.Fill(lean(Polygon({{c.x - 0.05f, c.y - 0.16f},
                            {c.x, c.y - 0.16f},
                            {c.x, c.y - 0.29f},
                            {c.x - 0.10f, c.y - 0.28f}})),
              kBikeRedLit);
    icon.Fill(lean(Polygon({{c.x, c.y - 0.16f},
                            {c.x + 0.05f, c.y - 0.16f},
                            {c.x + 0.10f, c.y - 0.28f},
                            {c.x, c.y - 0.29f}})),
              kBikeRed);
    icon.Fill(lean(RoundedBox({c.x - 0.04f, c.y - 0.245f}, {c.x + 0.04f, c.y - 0.215f}, 0.01f)),
              kTailLight);
    // Arms out to the grips, the mirrors above them.
    both([&](float s) {
        const glm::vec2 shoulder{c.x + s * 0.10f, c.y - 0.46f};
        const glm::vec2 grip{c.x + s * 0.19f, c.y - 0.38f};
        const glm::vec2 mirror = grip + glm::vec2(s * 0.04f, -0.075f);
        icon.Fill(lean(Capsule(grip, mirror, 0.009f)), Rgb(palette::Metal));
        icon.Fill(lean(RoundedBox(mirror - glm::vec2(0.032f, 0.018f),
                                  mirror + glm::vec2(0.032f, 0.018f), 0.012f)),
                  Rgb(palette::Seat));
        icon.Fill(lean(Capsule(shoulder, grip, 0.034f)), Rgb(palette::Jacket));
        icon.Fill(lean(Circle(grip, 0.03f)), Rgb(palette::Glove));
    });
    // The back, bent over the tank: lit and shaded halves.
    icon.Fill(lean(Polygon({{c.x - 0.085f, c.y - 0.30f},
                            {c.x, c.y - 0.30f},
                            {c.x, c.y - 0.49f},
                            {c.x - 0.12f, c.y - 0.47f}})),
              Rgb(palette::Jacket) * 1.35f);
    icon.Fill(lean(Polygon({{c.x, c.y - 0.30f},
                            {c.x + 0.085f, c.y - 0.30f},
                            {c.x + 0.12f, c.y - 0.47f},
                            {c.x, c.y - 0.49f}})),
              Rgb(palette::Jacket));
    // The helmet, in the bike's colour with a white stripe.
    const glm::vec2 helmet{c.x, c.y - 0.545f};
    icon.Fill(lean(Circle(helmet, 0.072f)), kBikeRed);
    icon.Fill(lean(Polygon({helmet + glm::vec2(-0.072f, 0.0f), helmet + glm::vec2(0.0f, -0.072f),
                            helmet, helmet + glm::vec2(-0.05f, 0.05f)})),
              kBikeRedLit);
    icon.Fill(lean([helmet](glm::vec2 p) {
                  return std::abs(p.x - helmet.x) < 0.014f && Circle(helmet, 0.072f)(p);
              }),
              Rgb(palette::LineWhite));
}

}  // namespace

IconPainter TiltrideIcon() {
    IconPainter icon(RoundedBox({0.03f, 0.03f}, {0.97f, 0.97f}, 0.2f));
    PaintLandscape(icon);
    PaintRoad(icon);
    PaintRider(icon);
    return icon;
}

}  // namespace tiltride::desktop
