#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Application.h"

namespace engine::render {
namespace {

TEST(Application, OpensOnlyWebAddressesAndNeverWithoutAWindow) {
    LogCapture log;
    EXPECT_FALSE(Application::OpenURL("https://example.org/more-games"));
    EXPECT_TRUE(log.Contains("Opening https://example.org/more-games"));
    EXPECT_FALSE(Application::OpenURL("file:///etc/passwd"));
    EXPECT_TRUE(log.Contains("Not opening \"file:///etc/passwd\": not a web address"));
    EXPECT_FALSE(Application::OpenURL("; rm -rf ~"));
    EXPECT_FALSE(log.Contains("Opening ; rm -rf ~"));
}

TEST(Application, QuitEndsTheEngineAfterTheFrame) {
    Engine engine;
    Application::Quit();
    EXPECT_TRUE(engine.quitRequested());
}

}  // namespace
}  // namespace engine::render
