#pragma once
// The bike's sounds (its engine loops, horn, whoosh and squeal, the crash's, the front wheel's)
// are made in code the first time a game scene is built, and took most of that first load one
// after another on the main thread.
// While this lives, they are made on threads of their own, beside the rest of the scene; the
// bike's template finds them made (or waits for the one still under way). Later scenes find
// them all made and start nothing.

#include <array>
#include <cstddef>
#include <future>

namespace game {

class RideSoundsAhead {
  public:
    RideSoundsAhead();
    /// Waits for the sounds still being made.
    ~RideSoundsAhead();
    RideSoundsAhead(const RideSoundsAhead&) = delete;
    RideSoundsAhead& operator=(const RideSoundsAhead&) = delete;

  private:
    static constexpr size_t kSoundCount = 12;
    std::array<std::future<void>, kSoundCount> making_;
};

}  // namespace game
