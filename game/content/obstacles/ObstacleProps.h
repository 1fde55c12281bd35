#pragma once
// The obstacles that stand in the lanes, each one prop template: its meshes in the game's
// low-poly look and one solid box collider on the roadside layer (9), which the rider's front
// crash ray and the autopilot's rays stop at, so riding into one ends the ride while brushing
// past it only bumps. A prop switches itself off once the rider has left it behind.
//
// A prop's own frame: +z its front, y = 0 the road, centred on its lane. Seeded in the
// rider's direction it is turned 180°, so the rider comes up to its -z side.

#include <array>
#include <string_view>

#include "engine/core/Prefab.h"

namespace game::content {

enum class ObstacleKind {
    RoadWorks,  ///< cones tapering into a striped barrier, a parked road roller behind
    BrokenCar,  ///< a broken-down car with its hazard lights blinking, a warning triangle
    Crates,     ///< wooden crates fallen from a lorry
};

inline constexpr std::array<ObstacleKind, 3> kObstacleKinds{
    ObstacleKind::RoadWorks, ObstacleKind::BrokenCar, ObstacleKind::Crates};

/// The template's name, "Obstacle_RoadWorks" and so on.
std::string_view ObstacleName(ObstacleKind kind);

/// The template of a kind; its meshes are made once and shared by every clone.
engine::Prefab ObstacleProp(ObstacleKind kind);

}  // namespace game::content
