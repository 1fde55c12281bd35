#pragma once
// The renderer's copy of a mesh or texture on the graphics card. CPU-side objects hold
// one once drawn, so the upload happens once and the draw loop looks nothing up.

#include <cstdint>
#include <memory>

namespace engine::render {

class GpuResource {
  public:
    virtual ~GpuResource() = default;
};

/// Where a CPU object keeps its GPU copy, the content version that copy was made from and
/// the graphics context it lives in (a copy from an earlier window is made again).
struct GpuSlot {
    std::unique_ptr<GpuResource> resource;
    std::uint64_t uploadedVersion = 0;
    std::uint64_t context = 0;
};

}  // namespace engine::render
