#pragma once
// Makes the web addresses written in a label open when clicked: the word under the click
// opens in the browser when it is an address the game opens (http, https or mailto); a click
// on any other word or between words does nothing. The label must take pointer hits.

#include <cstddef>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {
class Label;
}

namespace game {

class ClickableLink : public engine::Component, public engine::ui::PointerHandler {
  public:
    static constexpr std::size_t kNoCharacter = std::string::npos;

    void Start() override;
    void OnPointerMove(glm::vec2 point) override;
    void OnClick() override;

    /// The byte offset in the label's text of the character drawn at point (virtual pixels),
    /// as the label was last laid out; kNoCharacter when none is there.
    static std::size_t CharacterAt(const engine::ui::Label& label, glm::vec2 point);
    /// The word around the character at offset: from after the space (or line break) before
    /// it to the next one, or the text's ends. Empty on a space.
    static std::string_view WordAt(std::string_view text, std::size_t offset);

  private:
    engine::ui::Label* label_ = nullptr;
    glm::vec2 lastTouch_{0.0f};
    bool touched_ = false;
};

}  // namespace game
