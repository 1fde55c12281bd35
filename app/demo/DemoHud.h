#pragma once
// The demo's widgets: a title label at the top, a button at the bottom left that throws a
// burst of sparks, and a slider at the bottom right that bends the road.

namespace engine::render {
class ParticleSystem;
}

namespace demo {

/// The bend the slider starts at, 0..1 (0: hard left, 0.5: straight, 1: hard right).
inline constexpr float kStartBend = 0.3f;

/// Sets the road's bend from a slider value 0..1.
void ApplyBend(float amount);

void BuildDemoHud(engine::render::ParticleSystem& sparks);

}  // namespace demo
