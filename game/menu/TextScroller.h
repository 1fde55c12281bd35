#pragma once
// A long text read through a window of a few lines, moved by a scroll bar: the label shows
// visibleLines of the lines, from the top at the bar's value 0 to the last ones at 1.

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine::ui {
class Label;
class Slider;
}  // namespace engine::ui

namespace game {

class TextScroller : public engine::Component {
  public:
    engine::ui::Label* label = nullptr;
    engine::ui::Slider* scrollBar = nullptr;
    std::vector<std::string> lines;
    int visibleLines = 10;

    void Start() override;
    void Update() override;

    /// The first line on show at a scroll bar value.
    int FirstLineAt(float value) const;
    /// How far one line moves the scroll bar (1 when everything fits).
    float LineStep() const;

  private:
    void Show(int firstLine);

    int shownFirstLine_ = -1;
};

}  // namespace game
