#pragma once
// The main menu's showroom: a dark floor under a dusk sky, a ring of wall panels with light
// strips, the turntable stand with its glowing rim, a warm light over it, and the showcase
// camera (with the listener) looking at the stand from a few metres, for the menu framing the
// motorbike a little right of the middle so the menu's buttons have the left. The motorbikes on
// show are plain models, without rider or ride parts.

#include <string_view>

#include "engine/core/Prefab.h"

namespace engine {
class Transform;
}

namespace game::content {

struct Showcase {
    engine::Transform* camera = nullptr;  ///< tagged "MainCamera"
    engine::Transform* floor = nullptr;   ///< the camera turns round its position
    engine::Transform* stand = nullptr;   ///< the stand's top, where the models go
};

/// How the camera frames the stand: leaving the screen's left to the menu, or in the middle.
enum class ShowcaseFraming { BesideTheMenu, Centred };

/// Builds the showroom in the scene being built and sets its sky, fog and light.
Showcase BuildShowcase(ShowcaseFraming framing = ShowcaseFraming::BesideTheMenu);

/// The model of a motorbike by its stored name (any other: the Yamaha's), named
/// "Showcase_<name>", standing on its wheels at its origin and turned three-quarters to the
/// camera.
engine::Prefab ShowcaseBikeTemplate(std::string_view motorbikeName);

}  // namespace game::content
