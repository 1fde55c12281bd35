#include "app/desktop/IconPainter.h"

#include <algorithm>
#include <cmath>

namespace tiltride::desktop {
namespace {

std::uint8_t Byte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

/// Samples per pixel and axis: small icons get more, so their few pixels still read cleanly.
int SamplesPerAxis(int size) {
    return std::clamp(384 / std::max(size, 1), 4, 8);
}

}  // namespace

void IconPainter::Fill(Shape shape, glm::vec3 colour) {
    Fill(std::move(shape), [colour](glm::vec2) { return colour; });
}

void IconPainter::Fill(Shape shape, Paint paint) {
    layers_.push_back({std::move(shape), std::move(paint)});
}

bool IconPainter::Sample(glm::vec2 p, glm::vec3& colour) const {
    if (!outline_(p)) return false;
    for (auto layer = layers_.rbegin(); layer != layers_.rend(); ++layer) {
        if (layer->shape(p)) {
            colour = layer->paint(p);
            return true;
        }
    }
    return false;
}

std::vector<std::uint8_t> IconPainter::PaintRgba(int size) const {
    const int n = SamplesPerAxis(size);
    std::vector<std::uint8_t> rgba(static_cast<size_t>(size) * size * 4, 0);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            glm::vec3 sum{0.0f};
            int covered = 0;
            for (int sy = 0; sy < n; ++sy) {
                for (int sx = 0; sx < n; ++sx) {
                    const glm::vec2 p{(x + (sx + 0.5f) / n) / size, (y + (sy + 0.5f) / n) / size};
                    glm::vec3 colour;
                    if (Sample(p, colour)) {
                        sum += colour;
                        ++covered;
                    }
                }
            }
            if (covered == 0) continue;
            const glm::vec3 colour = sum / static_cast<float>(covered);
            std::uint8_t* pixel = &rgba[(static_cast<size_t>(y) * size + x) * 4];
            pixel[0] = Byte(colour.r);
            pixel[1] = Byte(colour.g);
            pixel[2] = Byte(colour.b);
            pixel[3] = Byte(static_cast<float>(covered) / static_cast<float>(n * n));
        }
    }
    return rgba;
}

}  // namespace tiltride::desktop
