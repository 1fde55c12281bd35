#include "engine/input/InputState.h"

#include <algorithm>

namespace engine {

void InputState::QueueKey(SDL_Keycode key, bool down) {
    queue_.push_back({Queued::Kind::Key, key, down, TouchEdge::Down, {}});
}

void InputState::QueueMouseButton(int button, bool down) {
    queue_.push_back({Queued::Kind::Button, button, down, TouchEdge::Down, {}});
}

void InputState::QueueMouseMove(glm::vec2 position) {
    queue_.push_back({Queued::Kind::Move, 0, false, TouchEdge::Move, position});
}

void InputState::QueueTouch(long long fingerId, TouchEdge edge, glm::vec2 position) {
    queue_.push_back({Queued::Kind::Touch, fingerId, false, edge, position});
}

void InputState::QueueReleaseAll() {
    for (SDL_Keycode key : held_) QueueKey(key, false);
    for (int button = 0; button < kMouseButtons; ++button) {
        if (GetMouseButton(button)) QueueMouseButton(button, false);
    }
}

void InputState::BeginFrame() {
    pressed_.clear();
    released_.clear();
    keysChanged_.clear();
    buttonsPressed_ = {};
    buttonsReleased_ = {};
    buttonsChanged_ = {};
    fingersWaiting_.clear();
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : touches_) t.phase = TouchPhase::Stationary;

    applying_.clear();
    applying_.swap(queue_);
    for (const Queued& input : applying_) {
        if (!Apply(input)) queue_.push_back(input);
    }
}

bool InputState::Apply(const Queued& input) {
    switch (input.kind) {
        case Queued::Kind::Key:
            return ApplyKey(static_cast<SDL_Keycode>(input.code), input.down);
        case Queued::Kind::Button:
            return ApplyButton(static_cast<int>(input.code), input.down);
        case Queued::Kind::Move:
            mousePosition_ = input.position;
            mousePresent_ = true;
            if (GetMouseButton(0))
                return ApplyTouch(kMouseFingerId, TouchEdge::Move, input.position);
            return true;
        case Queued::Kind::Touch:
            return ApplyTouch(input.code, input.edge, input.position);
    }
    return true;
}

bool InputState::ApplyKey(SDL_Keycode key, bool down) {
    if (keysChanged_.contains(key)) return false;
    if (down == held_.contains(key)) return true;
    keysChanged_.insert(key);
    if (down) {
        held_.insert(key);
        pressed_.insert(key);
    } else {
        held_.erase(key);
        released_.insert(key);
    }
    return true;
}

bool InputState::ApplyButton(int button, bool down) {
    if (button < 0 || button >= kMouseButtons) return true;
    const auto index = static_cast<size_t>(button);
    if (buttonsChanged_[index]) return false;
    mousePresent_ = true;
    if (down == buttonsHeld_[index]) return true;
    buttonsChanged_[index] = true;
    buttonsHeld_[index] = down;
    (down ? buttonsPressed_ : buttonsReleased_)[index] = true;
    if (button == 0)
        ApplyTouch(kMouseFingerId, down ? TouchEdge::Down : TouchEdge::Up, mousePosition_);
    return true;
}

bool InputState::ApplyTouch(long long fingerId, TouchEdge edge, glm::vec2 position) {
    if (std::ranges::find(fingersWaiting_, fingerId) != fingersWaiting_.end()) return false;
    Touch* touch = FindTouch(fingerId);
    const bool mustWait = touch && (touch->phase == TouchPhase::Ended ||
                                    (edge == TouchEdge::Up && touch->phase == TouchPhase::Began));
    if (mustWait) {
        // Later inputs of this finger wait too, so they keep their order.
        fingersWaiting_.push_back(fingerId);
        return false;
    }
    switch (edge) {
        case TouchEdge::Down:
            if (touch) {
                touch->position = position;
            } else {
                touches_.push_back({fingerId, position, TouchPhase::Began});
            }
            break;
        case TouchEdge::Move:
            if (touch) {
                touch->position = position;
                if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
            }
            break;
        case TouchEdge::Up:
            if (touch) {
                touch->position = position;
                touch->phase = TouchPhase::Ended;
            }
            break;
    }
    return true;
}

Touch* InputState::FindTouch(long long fingerId) {
    auto it = std::ranges::find(touches_, fingerId, &Touch::fingerId);
    return it == touches_.end() ? nullptr : &*it;
}

}  // namespace engine
