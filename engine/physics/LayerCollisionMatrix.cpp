#include "engine/physics/LayerCollisionMatrix.h"

namespace engine {
namespace {
bool IsLayer(int layer) {
    return layer >= 0 && layer < LayerCollisionMatrix::kLayerCount;
}
}  // namespace

LayerCollisionMatrix::LayerCollisionMatrix() {
    collides_.fill(0xFFFFFFFFu);
}

void LayerCollisionMatrix::SetIgnored(int a, int b, bool ignored) {
    if (!IsLayer(a) || !IsLayer(b)) return;
    ++revision_;
    const auto bitA = 1u << a;
    const auto bitB = 1u << b;
    if (ignored) {
        collides_[static_cast<unsigned>(a)] &= ~bitB;
        collides_[static_cast<unsigned>(b)] &= ~bitA;
    } else {
        collides_[static_cast<unsigned>(a)] |= bitB;
        collides_[static_cast<unsigned>(b)] |= bitA;
    }
}

bool LayerCollisionMatrix::IsIgnored(int a, int b) const {
    if (!IsLayer(a) || !IsLayer(b)) return false;
    return (collides_[static_cast<unsigned>(a)] & (1u << b)) == 0;
}

}  // namespace engine
