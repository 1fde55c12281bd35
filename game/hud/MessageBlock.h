#pragma once
// A short message over a screen ("Needs $1500", no video to show, where a shared picture
// went): it fades in, stays a few seconds and fades out again, and its object is hidden
// while it shows nothing. Messages side by side under one parent share their place: the
// newest hides the others.

#include <string>

#include "engine/core/Component.h"

namespace engine::ui {
class Label;
class Tween;
}  // namespace engine::ui

namespace game {

class MessageBlock : public engine::Component {
  public:
    engine::ui::Tween* tween = nullptr;  ///< on this object: forward brings the message in
    engine::ui::Label* label = nullptr;  ///< the message's text
    float shownSeconds = 2.5f;           ///< game clock the message stays in full view
    /// Widest the text may be (virtual pixels): a longer one (a deep folder's path) loses
    /// its middle to "...", keeping how it starts and ends.
    float maxTextWidth = 900.0f;

    /// Shows text, fading in from nothing; a message already showing is replaced and stays
    /// the full time again.
    void Show(const std::string& text);
    /// A message is showing (or fading in or out).
    bool IsShowing() const;
    /// Fades the message out; scheduled by Show.
    void _HideMessage();

  private:
    void HideOthers();
};

}  // namespace game
