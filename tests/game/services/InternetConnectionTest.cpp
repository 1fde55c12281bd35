// The connectivity probe against a web server on this machine: the status and 80-character
// rules of its verdict, a redirect left unfollowed, no request without an address, and a
// server that never answers, which the game rides on through until the timeout says false.

#include "game/services/InternetConnection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "tests/game/services/LocalHttpServer.h"
#include "tests/support/HeadlessGame.h"

namespace game {
namespace {

constexpr const char* kMarker = "TILTRIDE-PROBE-OK";

class InternetConnectionTest : public testing::Test, protected testsupport::HeadlessGame {
  protected:
    InternetConnectionTest() { InternetConnection::isActive = false; }

    InternetConnection* Probe(const std::string& address, float timeoutSeconds = 5.0f) {
        InternetConnection* made = nullptr;
        engine::Instantiate(engine::Prefab{"Probe", [&](engine::Transform*) {
                                               engine::GameObject* object =
                                                   engine::GameObject::Create("InternetConnection");
                                               made = object->AddComponent<InternetConnection>();
                                               made->address = address;
                                               made->marker = kMarker;
                                               made->timeoutSeconds = timeoutSeconds;
                                               return object;
                                           }});
        return made;
    }
    /// Frames, a few milliseconds apart, until the verdict is out (at most about 10 s); how
    /// many ran while it was out.
    int FramesUntilVerdict(const InternetConnection& probe) {
        int frames = 0;
        for (; probe.IsProbing() && frames < 2000; ++frames) {
            engine.RunFrame(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return frames;
    }
    static int Logged(const engine::LogCapture& log, const std::string& message) {
        return static_cast<int>(std::ranges::count(log.Messages(), message));
    }
};

TEST_F(InternetConnectionTest, TheVerdictReadsTheStatusAndThePagesFirst80Characters) {
    const std::string padding(85, '.');
    struct Case {
        const char* what;
        std::string response;
        bool active;
    };
    const Case cases[] = {
        {"200, the marker first", HttpAnswer("200 OK", std::string(kMarker) + padding), true},
        {"a short page", HttpAnswer("200 OK", kMarker), true},
        {"298", HttpAnswer("298 Fine", kMarker), true},
        {"299", HttpAnswer("299 Fine", kMarker), false},
        {"the marker at 63, ending at 80",
         HttpAnswer("200 OK", std::string(63, '.') + kMarker + padding), true},
        {"the marker at 64, one past 80",
         HttpAnswer("200 OK", std::string(64, '.') + kMarker + padding), false},
        {"the marker beyond 80", HttpAnswer("200 OK", padding + kMarker), false},
        {"a redirect with the marker in its body",
         HttpAnswer("301 Moved Permanently", kMarker, "Location: /elsewhere\r\n"), false},
        {"404", HttpAnswer("404 Not Found", kMarker), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LocalHttpServer server(c.response);
        engine::LogCapture log;
        InternetConnection* probe = Probe(server.Address());
        FramesUntilVerdict(*probe);
        EXPECT_EQ(InternetConnection::isActive, c.active);
        EXPECT_EQ(Logged(log, c.active ? "InternetConnection: True" : "InternetConnection: False"),
                  1);
        EXPECT_EQ(server.requests(), 1) << "one request, no redirect followed";
        engine::Destroy(&probe->gameObject());
        engine.RunFrame(1.0f / 60.0f);
    }
}

TEST_F(InternetConnectionTest, WithoutAnAddressNothingIsFetchedAndTheVerdictIsFalseAtOnce) {
    InternetConnection::isActive = true;
    engine::LogCapture log;
    InternetConnection* probe = Probe("");
    EXPECT_FALSE(probe->IsProbing());
    EXPECT_FALSE(InternetConnection::isActive);
    EXPECT_EQ(Logged(log, "InternetConnection: False"), 1);
}

TEST_F(InternetConnectionTest, AServerThatNeverAnswersHoldsNoFrameAndTimesOutFalse) {
    LocalHttpServer silent(std::nullopt);
    engine::LogCapture log;
    constexpr float kTimeout = 1.5f;
    const auto before = std::chrono::steady_clock::now();
    InternetConnection* probe = Probe(silent.Address(), kTimeout);
    const auto made = std::chrono::steady_clock::now() - before;
    EXPECT_LT(made, std::chrono::duration<float>(kTimeout / 2)) << "the request is not waited for";
    EXPECT_TRUE(probe->IsProbing());
    const int frames = FramesUntilVerdict(*probe);
    EXPECT_GT(frames, 20) << "the game ran on while the request was out";
    EXPECT_FALSE(probe->IsProbing()) << "the timeout ended it";
    EXPECT_FALSE(InternetConnection::isActive);
    EXPECT_EQ(Logged(log, "InternetConnection: False"), 1);
}

}  // namespace
}  // namespace game
