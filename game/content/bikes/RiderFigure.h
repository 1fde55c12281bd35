#pragma once
// The rider on the motorbike, low-poly like the bike: the gloved hands on the grips and the
// forearms (which turn with the bar), and the torso, helmet, upper arms and legs. From the
// saddle only the hands and forearms are in view; the rest is for the bike seen from outside.

#include <memory>

#include "engine/render/Mesh.h"
#include "game/content/bikes/MotorbikeModel.h"

namespace game::content {

/// A gloved hand around its grip, in the hand's space (the grip runs along x).
std::shared_ptr<engine::render::Mesh> GloveMesh();
/// Both forearms from the wrists back to the elbows, in the steering pivot's space.
std::shared_ptr<engine::render::Mesh> ForearmsMesh(const BikeLook& look);
/// Torso, helmet, upper arms and legs, in model space.
std::shared_ptr<engine::render::Mesh> RiderBodyMesh(const BikeLook& look);

}  // namespace game::content
