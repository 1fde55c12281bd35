#include "game/hud/MessageBlock.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tween.h"

namespace game {
namespace {

std::string FitToWidth(const std::string& text, const engine::ui::Label& label, float width) {
    const engine::render::Canvas& canvas = engine::render::Canvas::Current();
    const auto fits = [&](const std::string& s) {
        return canvas.MeasureText(s, label.fontSize, label.bold).x <= width;
    };
    if (fits(text)) return text;
    // Drops whole characters from the middle out (a path may hold any UTF-8).
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    const size_t count = starts.size();
    for (size_t keep = count - 1; keep > 0; --keep) {
        const size_t head = (keep + 1) / 2, tail = keep / 2;
        std::string shorter = text.substr(0, starts[head]) + "...";
        if (tail > 0) shorter += text.substr(starts[count - tail]);
        if (fits(shorter)) return shorter;
    }
    return "...";
}

}  // namespace

void MessageBlock::Show(const std::string& text) {
    label->text = FitToWidth(text, *label, maxTextWidth);
    if (!tween->onFinished) {
        // Faded out, the block hides until the next message.
        tween->onFinished = [this] {
            if (!tween->forward()) gameObject().SetActive(false);
        };
    }
    HideOthers();
    gameObject().SetActive(true);
    tween->Sample(0.0f);
    tween->PlayForward();
    CancelInvoke(&MessageBlock::_HideMessage);
    Invoke(&MessageBlock::_HideMessage, shownSeconds);
}

void MessageBlock::HideOthers() {
    const engine::Transform* parent = transform().parent();
    if (!parent) return;
    for (const engine::Transform* sibling : parent->children()) {
        auto* other = sibling->gameObject().GetComponent<MessageBlock>();
        if (!other || other == this || !other->IsShowing()) continue;
        other->CancelInvoke(&MessageBlock::_HideMessage);
        other->gameObject().SetActive(false);
    }
}

bool MessageBlock::IsShowing() const {
    return gameObject().activeSelf();
}

void MessageBlock::_HideMessage() {
    tween->PlayBackward();
}

}  // namespace game
