#pragma once

namespace engine {

/// How Rigidbody::AddForce reads its vector.
enum class ForceMode {
    Force,          ///< newtons, applied over the next physics step
    Acceleration,   ///< m/s², over the next step, whatever the mass
    Impulse,        ///< N·s, changes the velocity at once by impulse / mass
    VelocityChange  ///< m/s, changes the velocity at once, whatever the mass
};

}  // namespace engine
