#include "engine/ui/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <future>

#include <glm/geometric.hpp>

#include "engine/core/BackgroundWork.h"
#include "engine/core/Log.h"

namespace engine::ui {
namespace {
constexpr int kPadding = 2;      ///< empty pixels around each cell, so filtering never bleeds
constexpr int kRowWidth = 1024;  ///< cells wrap into a new row past this width
constexpr int kSubsamples = 4;   ///< per axis, for smooth edges

std::uint32_t WhiteWithAlpha(float coverage) {
    const auto a = static_cast<std::uint32_t>(std::lround(std::clamp(coverage, 0.0f, 1.0f) * 255));
    return (a << 24) | 0x00ffffffu;
}

float RoundedRect(glm::vec2 p) {
    constexpr float r = 0.25f;
    const glm::vec2 q = glm::max(glm::abs(p - 0.5f) - (0.5f - r), 0.0f);
    return glm::length(q) <= r ? 1.0f : 0.0f;
}
}  // namespace

SpriteAtlas& SpriteAtlas::Current() {
    static SpriteAtlas atlas;
    return atlas;
}

void SpriteAtlas::AddShape(std::string name, glm::ivec2 pixels, Shape shape) {
    entries_.insert_or_assign(std::move(name),
                              Entry{glm::max(pixels, 1), std::move(shape), {}, {}});
}

void SpriteAtlas::AddStandardShapes() {
    AddShape("circle", {128, 128},
             [](glm::vec2 p) { return glm::length(p - 0.5f) <= 0.5f ? 1.0f : 0.0f; });
    AddShape("rounded", {128, 128}, RoundedRect);
    AddShape("arrow", {128, 128}, [](glm::vec2 p) {
        // A triangle from the left edge's ends to the middle of the right edge.
        return std::fabs(p.y - 0.5f) <= 0.5f * (1.0f - p.x) ? 1.0f : 0.0f;
    });
}

void SpriteAtlas::Build() {
    // Shelf packing: cells left to right, a new row when one is full.
    struct Placement {
        Entry* entry;
        glm::ivec2 corner;
    };
    std::vector<Placement> placements;
    glm::ivec2 cursor{kPadding};
    int rowHeight = 0;
    int width = 1;
    for (auto& [name, entry] : entries_) {
        if (cursor.x + entry.pixels.x + kPadding > kRowWidth && cursor.x > kPadding) {
            cursor = {kPadding, cursor.y + rowHeight + kPadding};
            rowHeight = 0;
        }
        placements.push_back({&entry, cursor});
        cursor.x += entry.pixels.x + kPadding;
        rowHeight = std::max(rowHeight, entry.pixels.y);
        width = std::max(width, cursor.x);
    }
    const int height = std::max(cursor.y + rowHeight + kPadding, 1);

    std::vector<std::uint32_t> pixels(static_cast<size_t>(width * height), WhiteWithAlpha(0));
    // The finely drawn shapes (the broken screens) took the better part of the first ride's
    // load one after another: each new one is drawn on a thread of its own, into its own cell.
    std::vector<std::future<void>> drawing;
    drawing.reserve(placements.size());
    for (const Placement& placed : placements) {
        Entry& entry = *placed.entry;
        if (entry.cell.empty())
            drawing.push_back(
                std::async(BackgroundLaunch(), [&entry] { entry.cell = Rasterise(entry); }));
    }
    for (std::future<void>& cell : drawing) cell.get();
    for (const Placement& placed : placements) {
        const Entry& entry = *placed.entry;
        for (int y = 0; y < entry.pixels.y; ++y)
            std::copy_n(entry.cell.begin() + static_cast<std::ptrdiff_t>(y * entry.pixels.x),
                        entry.pixels.x,
                        pixels.begin() + static_cast<std::ptrdiff_t>((placed.corner.y + y) * width +
                                                                     placed.corner.x));
    }
    texture_ = render::Texture::FromPixels(width, height, std::move(pixels));
    texture_->name = "ui sprites";
    for (const Placement& placed : placements) {
        const glm::vec2 size{static_cast<float>(width), static_cast<float>(height)};
        const glm::vec2 min = glm::vec2(placed.corner) / size;
        const glm::vec2 max = glm::vec2(placed.corner + placed.entry->pixels) / size;
        placed.entry->frame = {texture_.get(), {min.x, min.y, max.x, max.y}};
    }
}

bool SpriteAtlas::IsBuilt() const {
    return std::ranges::all_of(entries_,
                               [](const auto& named) { return named.second.frame.texture; });
}

std::vector<std::uint32_t> SpriteAtlas::Rasterise(const Entry& entry) {
    const glm::ivec2 cell = entry.pixels;
    std::vector<std::uint32_t> pixels(static_cast<size_t>(cell.x * cell.y));
    for (int y = 0; y < cell.y; ++y) {
        for (int x = 0; x < cell.x; ++x) {
            float covered = 0.0f;
            for (int sy = 0; sy < kSubsamples; ++sy) {
                for (int sx = 0; sx < kSubsamples; ++sx) {
                    const glm::vec2 p{(x + (sx + 0.5f) / kSubsamples) / cell.x,
                                      (y + (sy + 0.5f) / kSubsamples) / cell.y};
                    covered += entry.shape(p);
                }
            }
            pixels[static_cast<size_t>(y * cell.x + x)] =
                WhiteWithAlpha(covered / (kSubsamples * kSubsamples));
        }
    }
    return pixels;
}

const SpriteFrame* SpriteAtlas::Find(std::string_view name) const {
    auto it = entries_.find(name);
    if (it != entries_.end() && it->second.frame.texture) return &it->second.frame;
    if (!reportedMissing_.contains(name)) {
        reportedMissing_.emplace(name);
        Log::Warning("ui: no sprite \"" + std::string(name) +
                     "\" in the atlas; drawn as a plain rect");
    }
    return nullptr;
}

}  // namespace engine::ui
