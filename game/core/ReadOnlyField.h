#pragma once
// A public field that every component reads like the plain value it holds, but that only its
// owner can change. The rider's game state and its `dead` flag are two such fields: other
// components read them every frame, and because only the rider writes them, through one
// function, nothing can set one without the other.

namespace game {

template <typename T, typename Owner>
class ReadOnlyField {
  public:
    ReadOnlyField(const ReadOnlyField&) = default;
    ReadOnlyField& operator=(const ReadOnlyField&) = delete;

    /// Reads as the value itself: `rider.CurrentGameState == GameState::Playing`.
    constexpr operator T() const { return value_; }

  private:
    friend Owner;
    constexpr explicit ReadOnlyField(T value) : value_(value) {}
    constexpr void Set(T value) { value_ = value; }

    T value_;
};

}  // namespace game
