#pragma once
// A main menu of plain stand-ins, wired as the menu's scene wires the real one: the
// controller on "MainMenuController" with its own sound, the music player "AudioSource",
// six page objects, the settings widgets (each slider and option with its button script),
// the selection marks, the garage's labels, bars, buy panels, ride button and
// not-enough-money message, the rate prompt, the preloader, a button script, and one stand-in
// template per motorbike whose clone is named after it. Each load builds it afresh over the same
// store, as each load of the scene does.

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "tests/support/HeadlessGame.h"

namespace engine {
class AudioSource;
}
namespace engine::ui {
class Slider;
class TweenPlayer;
}  // namespace engine::ui

namespace game {

class MainMenuBtnsScript;
class MainMenuUIController;

class MenuFixture : protected testsupport::HeadlessGame {
  protected:
    MenuFixture();

    /// Builds the menu in a fresh scene (the last one's objects go) and runs its first frame.
    void LoadMenu();
    void RunFrame() { engine.RunFrame(1.0f / 60.0f); }
    void RunSeconds(float seconds);
    /// Presses and lets go of a key over the next two frames.
    void TapKey(const char* key);

    /// The name of the motorbike's clone on show, or "" when none shows.
    std::string ModelOnShow() const;
    bool Showing(const std::string& objectName) const;

    std::string rateUsLink = "https://example.com/rate";  ///< the next load's store page

    MainMenuUIController* menu = nullptr;
    MainMenuBtnsScript* buttons = nullptr;  ///< a button script for the menu's buttons
    engine::AudioSource* music = nullptr;
    engine::AudioSource* ownSound = nullptr;
    engine::ui::Slider* musicSlider = nullptr;
    engine::ui::Slider* soundSlider = nullptr;
    engine::ui::TweenPlayer* moneyMessageTween = nullptr;

  private:
    void Build();
};

}  // namespace game
