#include "game/menu/ClickableLink.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Application.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Label.h"

namespace game {
namespace {

bool IsAddress(std::string_view word) {
    for (std::string_view scheme : {"http://", "https://", "mailto:"}) {
        if (word.starts_with(scheme) && word.size() > scheme.size()) return true;
    }
    return false;
}

bool IsBreak(char c) {
    return c == ' ' || c == '\n';
}

/// The offset just after the UTF-8 character that starts at offset.
std::size_t NextCharacter(std::string_view text, std::size_t offset) {
    ++offset;
    while (offset < text.size() && (static_cast<unsigned char>(text[offset]) & 0xC0) == 0x80)
        ++offset;
    return offset;
}

}  // namespace

void ClickableLink::Start() {
    label_ = GetComponent<engine::ui::Label>();
}

void ClickableLink::OnPointerMove(glm::vec2 point) {
    lastTouch_ = point;
    touched_ = true;
}

void ClickableLink::OnClick() {
    if (!label_ || !touched_) return;
    const std::size_t at = CharacterAt(*label_, lastTouch_);
    if (at == kNoCharacter) return;
    const std::string_view word = WordAt(label_->text, at);
    if (IsAddress(word)) engine::render::Application::OpenURL(word);
}

std::size_t ClickableLink::CharacterAt(const engine::ui::Label& label, glm::vec2 point) {
    const std::string_view text = label.text;
    if (text.empty()) return kNoCharacter;
    const engine::render::Canvas& canvas = engine::render::Canvas::Current();
    const engine::ui::Rect& r = label.rect();
    const float lineHeight = label.fontSize * label.drawScale();
    const auto lines = static_cast<float>(std::ranges::count(text, '\n') + 1);
    const float top = r.center().y - lines * lineHeight * 0.5f;
    const float row = std::floor((point.y - top) / lineHeight);
    if (row < 0.0f || row >= lines) return kNoCharacter;

    std::size_t lineStart = 0;
    for (int skipped = 0; skipped < static_cast<int>(row); ++skipped)
        lineStart = text.find('\n', lineStart) + 1;
    const std::size_t lineEnd = std::min(text.find('\n', lineStart), text.size());
    const std::string_view line = text.substr(lineStart, lineEnd - lineStart);
    const float width = canvas.MeasureText(line, lineHeight, label.bold).x;
    float left = r.min.x;
    if (label.align == engine::render::TextAlign::Center) left = r.center().x - width * 0.5f;
    if (label.align == engine::render::TextAlign::Right) left = r.max.x - width;
    const float x = point.x - left;
    if (x < 0.0f || x >= width) return kNoCharacter;
    for (std::size_t i = 0; i < line.size(); i = NextCharacter(line, i)) {
        const std::size_t end = NextCharacter(line, i);
        if (canvas.MeasureText(line.substr(0, end), lineHeight, label.bold).x > x)
            return lineStart + i;
    }
    return kNoCharacter;
}

std::string_view ClickableLink::WordAt(std::string_view text, std::size_t offset) {
    if (offset >= text.size() || IsBreak(text[offset])) return {};
    std::size_t start = offset;
    while (start > 0 && !IsBreak(text[start - 1])) --start;
    std::size_t end = offset;
    while (end < text.size() && !IsBreak(text[end])) ++end;
    return text.substr(start, end - start);
}

}  // namespace game
