#pragma once
// The main menu's music, made in code: "Showroom", a laid-back loop at 100 bpm in C minor
// (electric piano sevenths over a round plucked bass, a soft kit and a bell tune), eight bars
// that loop without a seam. Made once per process on first use and shared, so coming back
// to the menu after a ride costs nothing.

#include <memory>

namespace engine {
class AudioClip;
}

namespace game::content {

std::shared_ptr<engine::AudioClip> MenuMusic();

}  // namespace game::content
