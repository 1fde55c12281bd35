// Frame edges of keys, mouse buttons and touches: queued inputs take effect when a frame
// begins, last the frame they happen in, and a release never swallows its own press.

#include "engine/input/InputState.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Edge = InputState::TouchEdge;

struct KeyFrame {
    bool held, down, up;
};

void ExpectKey(const InputState& s, SDL_Keycode key, KeyFrame expected, int frame) {
    EXPECT_EQ(s.GetKey(key), expected.held) << "frame " << frame;
    EXPECT_EQ(s.GetKeyDown(key), expected.down) << "frame " << frame;
    EXPECT_EQ(s.GetKeyUp(key), expected.up) << "frame " << frame;
}

TEST(InputStateTest, KeyEdgesLastTheFrameTheyHappenIn) {
    InputState s;
    s.QueueKey(SDLK_UP, true);
    ExpectKey(s, SDLK_UP, {false, false, false}, 0);  // queued, not yet a frame
    s.BeginFrame();
    ExpectKey(s, SDLK_UP, {true, true, false}, 1);
    s.QueueKey(SDLK_UP, true);  // a second down while held is no new press
    s.BeginFrame();
    ExpectKey(s, SDLK_UP, {true, false, false}, 2);
    s.QueueKey(SDLK_UP, false);
    s.BeginFrame();
    ExpectKey(s, SDLK_UP, {false, false, true}, 3);
    s.BeginFrame();
    ExpectKey(s, SDLK_UP, {false, false, false}, 4);
}

TEST(InputStateTest, ReleaseInThePressFrameWaitsForTheNextFrame) {
    InputState s;
    s.QueueKey(SDLK_SPACE, true);
    s.QueueKey(SDLK_SPACE, false);
    s.QueueKey(SDLK_SPACE, true);
    s.QueueKey(SDLK_ESCAPE, true);  // other keys are not held back
    s.BeginFrame();
    ExpectKey(s, SDLK_SPACE, {true, true, false}, 1);
    EXPECT_TRUE(s.GetKeyDown(SDLK_ESCAPE));
    s.BeginFrame();
    ExpectKey(s, SDLK_SPACE, {false, false, true}, 2);
    s.BeginFrame();
    ExpectKey(s, SDLK_SPACE, {true, true, false}, 3);
}

TEST(InputStateTest, AnyKeyDownOnlyInTheFrameOfAPress) {
    InputState s;
    s.BeginFrame();
    EXPECT_FALSE(s.anyKeyDown());
    s.QueueKey(SDLK_q, true);
    s.BeginFrame();
    EXPECT_TRUE(s.anyKeyDown());
    s.BeginFrame();
    EXPECT_FALSE(s.anyKeyDown()) << "held is not pressed";
    s.QueueKey(SDLK_q, false);
    s.BeginFrame();
    EXPECT_FALSE(s.anyKeyDown()) << "a release is not a press";
}

TEST(InputStateTest, LosingFocusReleasesHeldKeysAndButtons) {
    InputState s;
    s.QueueKey(SDLK_LEFT, true);
    s.QueueMouseButton(1, true);
    s.BeginFrame();
    s.QueueReleaseAll();
    s.BeginFrame();
    EXPECT_TRUE(s.GetKeyUp(SDLK_LEFT));
    EXPECT_FALSE(s.GetKey(SDLK_LEFT));
    EXPECT_TRUE(s.GetMouseButtonUp(1));
}

TEST(InputStateTest, TouchPhasesFollowTheFinger) {
    InputState s;
    s.QueueTouch(7, Edge::Down, {10, 20});
    s.BeginFrame();
    ASSERT_EQ(s.touches().size(), 1u);
    EXPECT_EQ(s.touches()[0].fingerId, 7);
    EXPECT_EQ(s.touches()[0].phase, TouchPhase::Began);
    s.BeginFrame();
    EXPECT_EQ(s.touches()[0].phase, TouchPhase::Stationary);
    s.QueueTouch(7, Edge::Move, {15, 25});
    s.BeginFrame();
    EXPECT_EQ(s.touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(s.touches()[0].position, glm::vec2(15, 25));
    s.QueueTouch(7, Edge::Up, {16, 26});
    s.BeginFrame();
    EXPECT_EQ(s.touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(s.touches()[0].position, glm::vec2(16, 26));
    s.BeginFrame();
    EXPECT_TRUE(s.touches().empty());
}

TEST(InputStateTest, TapWithinOneFrameBeginsThenEnds) {
    InputState s;
    s.QueueTouch(1, Edge::Down, {5, 5});
    s.QueueTouch(1, Edge::Move, {6, 6});
    s.QueueTouch(1, Edge::Up, {7, 7});
    s.QueueTouch(1, Edge::Down, {100, 100});  // the next tap of the same finger
    s.BeginFrame();
    ASSERT_EQ(s.touches().size(), 1u);
    EXPECT_EQ(s.touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(s.touches()[0].position, glm::vec2(6, 6));
    s.BeginFrame();
    EXPECT_EQ(s.touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(s.touches()[0].position, glm::vec2(7, 7));
    s.BeginFrame();
    ASSERT_EQ(s.touches().size(), 1u);
    EXPECT_EQ(s.touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(s.touches()[0].position, glm::vec2(100, 100));
}

TEST(InputStateTest, LeftMouseButtonIsATouch) {
    InputState s;
    s.QueueMouseMove({30, 40});
    s.BeginFrame();
    EXPECT_TRUE(s.touches().empty());  // hovering is no touch
    EXPECT_TRUE(s.mousePresent());
    s.QueueMouseButton(0, true);
    s.BeginFrame();
    ASSERT_EQ(s.touches().size(), 1u);
    EXPECT_EQ(s.touches()[0].fingerId, InputState::kMouseFingerId);
    EXPECT_EQ(s.touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(s.touches()[0].position, glm::vec2(30, 40));
    EXPECT_TRUE(s.GetMouseButtonDown(0));
    s.QueueMouseMove({50, 60});
    s.BeginFrame();
    EXPECT_EQ(s.touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(s.touches()[0].position, glm::vec2(50, 60));
    s.QueueMouseButton(0, false);
    s.BeginFrame();
    EXPECT_EQ(s.touches()[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(s.GetMouseButtonUp(0));
    s.QueueMouseButton(2, true);  // other buttons touch nothing
    s.BeginFrame();
    EXPECT_TRUE(s.touches().empty());
    EXPECT_TRUE(s.GetMouseButton(2));
}

}  // namespace
}  // namespace engine
