#pragma once

#include "engine/core/Prefab.h"

namespace game {

/// The side of the rider a car passed on, as the rider sees it.
enum class OvertakeSide { Left, Right };

/// The floating bonus of a close overtake, made under the HUD's centerAnchor: a bold label
/// (its text left empty for the trigger to fill) on the side the car passed, that rises,
/// fades and removes itself.
engine::Prefab CloseOvertakeLabelPrefab(OvertakeSide side);

}  // namespace game
