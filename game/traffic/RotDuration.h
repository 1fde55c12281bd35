#pragma once

namespace game {

/// The axis a wheel spins about, in the wheel's own frame.
enum class RotDuration { X = 0, Y = 1, Z = 2 };

}  // namespace game
