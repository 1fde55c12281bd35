#include "game/ride/BrokenScreens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/hud/GameUIController.h"

namespace game {
namespace {

/// The images are drawn for a landscape phone and stretched to the screen.
constexpr float kAspect = 16.0f / 9.0f;
constexpr glm::ivec2 kPixels{320, 180};
/// Where each image was hit, as fractions across and down the screen.
constexpr std::array<glm::vec2, 3> kImpacts{{{0.32f, 0.36f}, {0.71f, 0.58f}, {0.52f, 0.44f}}};
/// The milky shattered disc round the impact: radius (screen heights) and opacity.
constexpr float kCoreRadius = 0.035f;
constexpr float kCoreCoverage = 0.7f;
/// Crack half-widths (screen heights) at the impact and far from it.
constexpr float kWidthAtImpact = 0.007f;
constexpr float kWidthFar = 0.0035f;
constexpr float kOpacity = 0.9f;

/// Side of the square cells (screen heights) that file the cracks by where they run, so that
/// a point is tested against the few cracks near it rather than all of them.
constexpr float kCellSize = 1.0f / 16.0f;
constexpr int kCellsDown = 16;
constexpr int kCellsAcross = static_cast<int>(kAspect * kCellsDown) + 1;

struct Segment {
    glm::vec2 a, b;
    float halfWidth;
    glm::vec2 lo, hi;  ///< bounding box grown by halfWidth
};

/// One cracked pane in a space one screen height high and kAspect wide.
class CrackPattern {
  public:
    CrackPattern(glm::vec2 impact, unsigned seed);

    float Coverage(glm::vec2 q) const;

  private:
    void AddSegment(glm::vec2 a, glm::vec2 b);
    /// A crack wandering out from start along angle until it leaves the pane; its corners go
    /// to corners.
    void AddCrack(glm::vec2 start, float angle, int maxSteps, std::vector<glm::vec2>& corners);
    static bool Inside(glm::vec2 q) {
        return q.x >= 0.0f && q.x <= kAspect && q.y >= 0.0f && q.y <= 1.0f;
    }
    static glm::ivec2 CellOf(glm::vec2 q) {
        return glm::clamp(glm::ivec2(glm::floor(q / kCellSize)), glm::ivec2(0),
                          glm::ivec2(kCellsAcross - 1, kCellsDown - 1));
    }
    void FileSegments();

    glm::vec2 impact_;
    std::minstd_rand random_;
    std::vector<Segment> segments_;
    /// The segments crossing each cell, row by row.
    std::vector<std::vector<int>> cells_;
};

CrackPattern::CrackPattern(glm::vec2 impact, unsigned seed) : impact_(impact), random_(seed) {
    std::uniform_int_distribution<int> crackCount(12, 15);
    std::uniform_real_distribution<float> spread(-0.2f, 0.2f);
    const int count = crackCount(random_);
    std::vector<std::vector<glm::vec2>> cracks(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * (i + 0.5f + spread(random_)) / count;
        cracks[static_cast<size_t>(i)].push_back(impact_);
        AddCrack(impact_, angle, 14, cracks[static_cast<size_t>(i)]);
    }
    // Rings: chords between neighbouring cracks at their first few corners, some missing.
    std::uniform_real_distribution<float> chance(0.0f, 1.0f);
    for (size_t ring : {1u, 2u, 4u}) {
        for (size_t i = 0; i < cracks.size(); ++i) {
            const auto& here = cracks[i];
            const auto& next = cracks[(i + 1) % cracks.size()];
            if (ring < here.size() && ring < next.size() && chance(random_) > 0.3f)
                AddSegment(here[ring], next[ring]);
        }
    }
    FileSegments();
}

void CrackPattern::FileSegments() {
    cells_.assign(static_cast<size_t>(kCellsAcross * kCellsDown), {});
    for (size_t i = 0; i < segments_.size(); ++i) {
        const glm::ivec2 lo = CellOf(segments_[i].lo);
        const glm::ivec2 hi = CellOf(segments_[i].hi);
        for (int y = lo.y; y <= hi.y; ++y) {
            for (int x = lo.x; x <= hi.x; ++x)
                cells_[static_cast<size_t>(y * kCellsAcross + x)].push_back(static_cast<int>(i));
        }
    }
}

void CrackPattern::AddCrack(glm::vec2 start, float angle, int maxSteps,
                            std::vector<glm::vec2>& corners) {
    std::uniform_real_distribution<float> stepLength(0.06f, 0.15f);
    std::uniform_real_distribution<float> bend(-0.28f, 0.28f);
    std::uniform_real_distribution<float> chance(0.0f, 1.0f);
    glm::vec2 from = start;
    for (int step = 0; step < maxSteps && Inside(from); ++step) {
        angle += bend(random_);
        const glm::vec2 to =
            from + stepLength(random_) * glm::vec2(std::cos(angle), std::sin(angle));
        AddSegment(from, to);
        corners.push_back(to);
        // Now and then a short branch splits off.
        if (maxSteps > 3 && step > 0 && chance(random_) < 0.25f) {
            std::vector<glm::vec2> branch;
            AddCrack(to, angle + (chance(random_) < 0.5f ? -0.6f : 0.6f), 3, branch);
        }
        from = to;
    }
}

void CrackPattern::AddSegment(glm::vec2 a, glm::vec2 b) {
    // Thicker near the impact, where the glass took the blow.
    const float distance = glm::distance(impact_, (a + b) * 0.5f);
    const float halfWidth =
        glm::mix(kWidthAtImpact, kWidthFar, std::clamp(distance / 0.4f, 0.0f, 1.0f));
    segments_.push_back({a, b, halfWidth, glm::min(a, b) - halfWidth, glm::max(a, b) + halfWidth});
}

float CrackPattern::Coverage(glm::vec2 q) const {
    if (glm::distance(q, impact_) <= kCoreRadius) return kCoreCoverage;
    const glm::ivec2 cell = CellOf(q);
    for (const int index : cells_[static_cast<size_t>(cell.y * kCellsAcross + cell.x)]) {
        const Segment& s = segments_[static_cast<size_t>(index)];
        if (q.x < s.lo.x || q.y < s.lo.y || q.x > s.hi.x || q.y > s.hi.y) continue;
        const glm::vec2 ab = s.b - s.a;
        const float t = std::clamp(glm::dot(q - s.a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        if (glm::distance(q, s.a + t * ab) <= s.halfWidth) return 1.0f;
    }
    return 0.0f;
}

}  // namespace

void AddBrokenScreenShapes(engine::ui::SpriteAtlas& atlas) {
    for (size_t i = 0; i < kBrokenScreenSprites.size(); ++i) {
        if (atlas.Has(kBrokenScreenSprites[i])) continue;  // drawn for an earlier ride
        const glm::vec2 impact = kImpacts[i] * glm::vec2(kAspect, 1.0f);
        auto pattern = std::make_shared<const CrackPattern>(impact, 101u + i);
        atlas.AddShape(kBrokenScreenSprites[i], kPixels, [pattern](glm::vec2 p) {
            return pattern->Coverage({p.x * kAspect, p.y});
        });
    }
}

void AddBrokenScreens(engine::GameObject& hudRoot, GameUIController& hud) {
    for (size_t i = 0; i < kBrokenScreenSprites.size(); ++i) {
        engine::GameObject* image =
            engine::GameObject::Create(kBrokenScreenSprites[i], &hudRoot.transform());
        auto* sprite = image->AddComponent<engine::ui::Sprite>();
        sprite->spriteName = kBrokenScreenSprites[i];
        sprite->anchor = engine::ui::Anchor::Stretch;
        sprite->color = {1.0f, 1.0f, 1.0f, kOpacity};
        // The cracks lie over the controls; the game-over screen takes the touches.
        sprite->raycastTarget = false;
        image->SetActive(false);
        hud.brokenScreens[i] = image;
    }
}

}  // namespace game
