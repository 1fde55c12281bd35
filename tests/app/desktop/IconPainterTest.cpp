// The icon painter: layers, the outline and the smoothed edges, and the game's icon itself.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/trigonometric.hpp>

#include "app/desktop/IconPainter.h"
#include "app/desktop/TiltrideIcon.h"

namespace tiltride::desktop {
namespace {

struct Pixel {
    int r, g, b, a;
};

Pixel At(const std::vector<std::uint8_t>& rgba, int size, int x, int y) {
    const std::uint8_t* p = &rgba[(static_cast<size_t>(y) * size + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

Shape LeftHalf() {
    return [](glm::vec2 p) { return p.x < 0.5f; };
}

TEST(IconPainter, LaterLayersCoverEarlierOnesAndNothingShowsOutsideTheOutline) {
    IconPainter icon(LeftHalf());
    icon.Fill([](glm::vec2) { return true; }, glm::vec3(1, 0, 0));
    icon.Fill(Circle({0.4f, 0.5f}, 0.1f), glm::vec3(0, 0, 1));
    const auto rgba = icon.PaintRgba(20);

    const Pixel background = At(rgba, 20, 2, 2);
    EXPECT_EQ(background.r, 255);
    EXPECT_EQ(background.b, 0);
    EXPECT_EQ(background.a, 255);
    const Pixel circle = At(rgba, 20, 8, 10);
    EXPECT_EQ(circle.b, 255);
    EXPECT_EQ(circle.r, 0);
    EXPECT_EQ(At(rgba, 20, 15, 10).a, 0);  // right of the outline
}

TEST(IconPainter, AnEdgeThroughAPixelMakesItPartlyTransparentNotDarker) {
    IconPainter icon(LeftHalf());
    icon.Fill([](glm::vec2) { return true; }, glm::vec3(1, 1, 1));
    const auto rgba = icon.PaintRgba(3);  // the middle pixel spans 1/3 .. 2/3 across

    const Pixel edge = At(rgba, 3, 1, 1);
    EXPECT_NEAR(edge.a, 128, 16);
    EXPECT_EQ(edge.r, 255);  // straight alpha: the colour stays white
    EXPECT_EQ(At(rgba, 3, 0, 1).a, 255);
    EXPECT_EQ(At(rgba, 3, 2, 1).a, 0);
}

TEST(IconShapes, APositiveTurnLeansTheTopToTheRight) {
    const glm::vec2 pivot{0.5f, 0.9f};
    const Shape mast = Turned(Capsule(pivot, pivot - glm::vec2(0.0f, 0.5f), 0.02f), pivot, 20.0f);
    EXPECT_TRUE(mast({0.5f + 0.5f * std::sin(glm::radians(20.0f)),
                      0.9f - 0.5f * std::cos(glm::radians(20.0f))}));
    EXPECT_FALSE(mast({0.5f, 0.4f}));
}

TEST(IconShapes, APolygonLeavesItsNotchEmpty) {
    // A U: the notch between the arms is outside.
    const Shape u = Polygon({{0.1f, 0.1f},
                             {0.3f, 0.1f},
                             {0.3f, 0.7f},
                             {0.7f, 0.7f},
                             {0.7f, 0.1f},
                             {0.9f, 0.1f},
                             {0.9f, 0.9f},
                             {0.1f, 0.9f}});
    EXPECT_TRUE(u({0.2f, 0.3f}));
    EXPECT_TRUE(u({0.5f, 0.8f}));
    EXPECT_FALSE(u({0.5f, 0.3f}));
    EXPECT_FALSE(u({0.95f, 0.5f}));
}

TEST(TiltrideIcon, EachSizeIsARoundedBadgeOnATransparentGround) {
    const IconPainter icon = TiltrideIcon();
    for (int size : {48, 128, 256}) {
        const auto rgba = icon.PaintRgba(size);
        ASSERT_EQ(rgba.size(), static_cast<size_t>(size * size * 4));
        EXPECT_EQ(At(rgba, size, 0, 0).a, 0) << size;
        EXPECT_EQ(At(rgba, size, size - 1, size - 1).a, 0) << size;
        EXPECT_EQ(At(rgba, size, size / 2, size / 2).a, 255) << size;
        EXPECT_EQ(At(rgba, size, size / 2, size / 10).a, 255) << size;
    }
}

}  // namespace
}  // namespace tiltride::desktop
