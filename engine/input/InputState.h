#pragma once
// What the keyboard, mouse and touch screen did, frame by frame. Platform events and
// scripted inputs are queued as they arrive and take effect together when the next frame
// begins, so every component sees the same state for the whole frame. A release that
// arrives in the frame of its own press waits for the next frame, so even the shortest tap
// is held for one frame and seen by everything that polls.

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include <SDL_keycode.h>

#include <glm/vec2.hpp>

#include "engine/input/Touch.h"

namespace engine {

class InputState {
  public:
    /// The touch the left mouse button makes carries this finger id.
    static constexpr long long kMouseFingerId = -1;
    static constexpr int kMouseButtons = 3;  ///< 0 left, 1 right, 2 middle

    enum class TouchEdge { Down, Move, Up };

    void QueueKey(SDL_Keycode key, bool down);
    void QueueMouseButton(int button, bool down);
    /// The mouse moved to a window position (pixels); while the left button is held the
    /// mouse's touch moves with it.
    void QueueMouseMove(glm::vec2 position);
    void QueueTouch(long long fingerId, TouchEdge edge, glm::vec2 position);
    /// Lets go of every held key and mouse button: the window lost focus and will not see
    /// their releases.
    void QueueReleaseAll();

    /// Starts a frame: clears last frame's edges, drops ended touches, marks the rest
    /// stationary, then applies the queued inputs in the order they came.
    void BeginFrame();

    bool GetKey(SDL_Keycode key) const { return held_.contains(key); }
    bool GetKeyDown(SDL_Keycode key) const { return pressed_.contains(key); }
    bool GetKeyUp(SDL_Keycode key) const { return released_.contains(key); }
    /// The keys pressed this frame, in the order they came (a "press a key" capture).
    std::span<const SDL_Keycode> keysPressed() const { return pressed_.keys(); }
    /// Some key (a gamepad button included) was pressed this frame.
    bool anyKeyDown() const { return pressed_.begin() != pressed_.end(); }

    bool GetMouseButton(int button) const { return ButtonFlag(buttonsHeld_, button); }
    bool GetMouseButtonDown(int button) const { return ButtonFlag(buttonsPressed_, button); }
    bool GetMouseButtonUp(int button) const { return ButtonFlag(buttonsReleased_, button); }
    /// Window pixels, origin top left, y down.
    glm::vec2 mousePosition() const { return mousePosition_; }
    /// A mouse has moved or clicked (touch screens without one never hover).
    bool mousePresent() const { return mousePresent_; }

    const std::vector<Touch>& touches() const { return touches_; }

  private:
    struct Queued {
        enum class Kind { Key, Button, Move, Touch } kind;
        long long code = 0;  ///< key, button index or finger id
        bool down = false;
        TouchEdge edge = TouchEdge::Down;
        glm::vec2 position{0.0f};
    };
    using ButtonFlags = std::array<bool, kMouseButtons>;

    static bool ButtonFlag(const ButtonFlags& flags, int button) {
        return button >= 0 && button < kMouseButtons && flags[static_cast<size_t>(button)];
    }
    /// Applies one input; false when it must wait for the next frame.
    bool Apply(const Queued& input);
    bool ApplyKey(SDL_Keycode key, bool down);
    bool ApplyButton(int button, bool down);
    bool ApplyTouch(long long fingerId, TouchEdge edge, glm::vec2 position);
    Touch* FindTouch(long long fingerId);

    /// The few keys down or changing at a time, in a list kept between frames, so pressing
    /// and releasing keys allocates nothing once the list has grown.
    class KeySet {
      public:
        bool contains(SDL_Keycode key) const {
            return std::find(keys_.begin(), keys_.end(), key) != keys_.end();
        }
        void insert(SDL_Keycode key) {
            if (!contains(key)) keys_.push_back(key);
        }
        void erase(SDL_Keycode key) { std::erase(keys_, key); }
        void clear() { keys_.clear(); }
        std::span<const SDL_Keycode> keys() const { return keys_; }
        std::vector<SDL_Keycode>::const_iterator begin() const { return keys_.begin(); }
        std::vector<SDL_Keycode>::const_iterator end() const { return keys_.end(); }

      private:
        std::vector<SDL_Keycode> keys_;
    };

    std::vector<Queued> queue_;
    std::vector<Queued> applying_;  ///< the queue being applied, kept for its storage
    KeySet held_, pressed_, released_;
    KeySet keysChanged_;  ///< this frame, while applying
    ButtonFlags buttonsHeld_{}, buttonsPressed_{}, buttonsReleased_{};
    ButtonFlags buttonsChanged_{};
    std::vector<long long> fingersWaiting_;  ///< this frame, while applying
    glm::vec2 mousePosition_{0.0f};
    bool mousePresent_ = false;
    std::vector<Touch> touches_;
};

}  // namespace engine
