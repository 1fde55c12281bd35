#pragma once

#include <array>
#include <cstdint>

namespace engine {

/// Which object layers (0..31) make contacts with which; every pair does until told
/// otherwise. Ray casts ignore it and use their own layer mask.
class LayerCollisionMatrix {
  public:
    static constexpr int kLayerCount = 32;

    LayerCollisionMatrix();

    /// Stops (or restarts) contacts between layers a and b, both ways; other values are ignored.
    void SetIgnored(int a, int b, bool ignored);
    bool IsIgnored(int a, int b) const;
    bool Collides(int a, int b) const { return !IsIgnored(a, b); }
    /// Counts the changes, so that the world can tell the matrix changed since it looked.
    unsigned revision() const { return revision_; }

  private:
    std::array<std::uint32_t, kLayerCount> collides_;  ///< bit b of row a: a and b collide
    unsigned revision_ = 0;
};

}  // namespace engine
