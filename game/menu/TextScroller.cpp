#include "game/menu/TextScroller.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace game {

int TextScroller::FirstLineAt(float value) const {
    const int hidden = std::max(static_cast<int>(lines.size()) - visibleLines, 0);
    return static_cast<int>(
        std::lround(std::clamp(value, 0.0f, 1.0f) * static_cast<float>(hidden)));
}

float TextScroller::LineStep() const {
    const int hidden = static_cast<int>(lines.size()) - visibleLines;
    return hidden > 0 ? 1.0f / static_cast<float>(hidden) : 1.0f;
}

void TextScroller::Start() {
    Show(FirstLineAt(scrollBar ? scrollBar->value() : 0.0f));
}

void TextScroller::Update() {
    const int first = FirstLineAt(scrollBar ? scrollBar->value() : 0.0f);
    if (first != shownFirstLine_) Show(first);
}

void TextScroller::Show(int firstLine) {
    shownFirstLine_ = firstLine;
    std::string text;
    const int end = std::min(firstLine + visibleLines, static_cast<int>(lines.size()));
    for (int i = firstLine; i < end; ++i) {
        if (!text.empty()) text += '\n';
        text += lines[static_cast<size_t>(i)];
    }
    if (label) label->text = std::move(text);
}

}  // namespace game
