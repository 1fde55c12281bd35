// Reading timed input scripts: every kind of line, and the refusal of a script with any
// line that is not valid, naming that line.

#include "engine/input/InputScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

using Kind = InputScriptEvent::Kind;

TEST(InputScriptTest, ReadsEveryKindOfLineSkippingEmptyOnes) {
    const InputScript script = InputScript::Parse(
        "{\"t\": 1.5, \"key\": \"Up\", \"down\": true}\r\n"
        "\n"
        "   \n"
        "{\"t\": 2, \"tilt\": 0.5}\n"
        "{\"t\": 2.5, \"tilt\": null}\n"
        "{\"t\": 3, \"touch\": \"down\", \"x\": 640, \"y\": 360}\n"
        "{\"t\": 3.5, \"touch\": \"up\", \"x\": 641, \"y\": 362, \"finger\": 2}\n"
        "{\"t\": 4, \"press\": \"ThrottleButton\", \"down\": false}\n"
        "{\"t\": 5, \"click\": \"PauseButton\"}\n");
    ASSERT_TRUE(script.ok()) << script.error();
    const auto& e = script.events();
    ASSERT_EQ(e.size(), 7u);

    EXPECT_EQ(e[0].kind, Kind::Key);
    EXPECT_EQ(e[0].t, 1.5);
    EXPECT_EQ(e[0].line, 1);
    EXPECT_EQ(e[0].key, SDLK_UP);
    EXPECT_TRUE(e[0].down);

    EXPECT_EQ(e[1].kind, Kind::Tilt);
    EXPECT_EQ(e[1].line, 4);
    EXPECT_EQ(e[1].tilt, 0.5f);
    EXPECT_EQ(e[2].kind, Kind::Tilt);
    EXPECT_FALSE(e[2].tilt.has_value());

    EXPECT_EQ(e[3].kind, Kind::Touch);
    EXPECT_EQ(e[3].edge, InputState::TouchEdge::Down);
    EXPECT_EQ(e[3].position, glm::vec2(640, 360));
    EXPECT_EQ(e[3].finger, 0);
    EXPECT_EQ(e[4].edge, InputState::TouchEdge::Up);
    EXPECT_EQ(e[4].finger, 2);

    EXPECT_EQ(e[5].kind, Kind::Press);
    EXPECT_EQ(e[5].object, "ThrottleButton");
    EXPECT_FALSE(e[5].down);

    EXPECT_EQ(e[6].kind, Kind::Click);
    EXPECT_EQ(e[6].object, "PauseButton");
    EXPECT_EQ(e[6].line, 9);
}

TEST(InputScriptTest, KeyNamesIgnoreLetterCase) {
    const InputScript script = InputScript::Parse(
        "{\"t\": 0, \"key\": \"a\", \"down\": true}\n"
        "{\"t\": 0, \"key\": \"escape\", \"down\": true}\n");
    ASSERT_TRUE(script.ok()) << script.error();
    EXPECT_EQ(script.events()[0].key, SDLK_a);
    EXPECT_EQ(script.events()[1].key, SDLK_ESCAPE);
}

struct BadLineCase {
    const char* line;
    const char* error;
};

TEST(InputScriptTest, RefusesTheWholeScriptNamingTheBadLine) {
    const BadLineCase cases[] = {
        {"[1, 2]", "not a JSON object"},
        {"{\"key\": \"Up\", \"down\": true}", "missing \"t\" (seconds)"},
        {"{\"t\": \"soon\", \"key\": \"Up\", \"down\": true}", "\"t\" must be a number of seconds"},
        {"{\"t\": -0.5, \"key\": \"Up\", \"down\": true}", "\"t\" must not be negative"},
        {"{\"t\": 1, \"jump\": true}",
         "unknown kind of input (expected one of key, tilt, touch, press, click)"},
        {"{\"t\": 1, \"key\": \"Up\", \"down\": true, \"tilt\": 1}",
         "more than one kind of input on one line"},
        {"{\"t\": 1, \"key\": \"Up\", \"dwon\": true}", "unknown field \"dwon\" for key"},
        {"{\"t\": 1, \"key\": \"Upp\", \"down\": true}", "unknown key name \"Upp\""},
        {"{\"t\": 1, \"key\": 38, \"down\": true}", "\"key\" must be a key name"},
        {"{\"t\": 1, \"key\": \"Up\"}", "\"down\" must be true or false"},
        {"{\"t\": 1, \"tilt\": \"left\"}", "\"tilt\" must be a number or null"},
        {"{\"t\": 1, \"touch\": \"tap\", \"x\": 1, \"y\": 2}",
         "\"touch\" must be \"down\", \"move\" or \"up\""},
        {"{\"t\": 1, \"touch\": \"down\", \"x\": 1}",
         "\"x\" and \"y\" must be numbers of window pixels"},
        {"{\"t\": 1, \"touch\": \"down\", \"x\": 1, \"y\": 2, \"finger\": 0.5}",
         "\"finger\" must be an integer"},
        {"{\"t\": 1, \"press\": \"\", \"down\": true}", "\"press\" must name a scene object"},
        {"{\"t\": 1, \"press\": \"PauseButton\"}", "\"down\" must be true or false"},
        {"{\"t\": 1, \"click\": 7}", "\"click\" must name a scene object"},
        // Numbers and names from outside are checked where they come in: an infinite tilt
        // would carry the rider to NaN, a wrapped finger id would be the mouse's.
        {"{\"t\": 1, \"tilt\": 1e39}", "\"tilt\" must be between -1 and 1"},
        {"{\"t\": 1, \"tilt\": -1.5}", "\"tilt\" must be between -1 and 1"},
        {"{\"t\": 1, \"touch\": \"down\", \"x\": 1e39, \"y\": 2}",
         "\"x\" and \"y\" must be numbers of window pixels"},
        {"{\"t\": 1, \"touch\": \"down\", \"x\": 1, \"y\": 2, \"finger\": 18446744073709551615}",
         "\"finger\" must be from 0 to 9223372036854775807"},
        {"{\"t\": 1, \"touch\": \"down\", \"x\": 1, \"y\": 2, \"finger\": -1}",
         "\"finger\" must be from 0 to 9223372036854775807"},
        {"{\"t\": 1, \"key\": \"Up\\u0000junk\", \"down\": true}",
         "unknown key name \"Up\\x00junk\""},
        {"{\"t\": 1, \"key\": \"\\u001b[31mUp\", \"down\": true}",
         "unknown key name \"\\x1b[31mUp\""},
    };
    for (const BadLineCase& c : cases) {
        const std::string text =
            "{\"t\": 0, \"tilt\": 0.25}\n\n" + std::string(c.line) + "\n{\"t\": 9, \"tilt\": 0}\n";
        const InputScript script = InputScript::Parse(text);
        EXPECT_FALSE(script.ok()) << c.line;
        EXPECT_EQ(script.error(), std::string("input script line 3: ") + c.error) << c.line;
        EXPECT_TRUE(script.events().empty()) << c.line;
    }
}

TEST(InputScriptTest, LineThatIsNotJsonIsQuotedSafelyWithItsColumn) {
    struct Case {
        std::string line;
        std::string error;  ///< after "input script line 3"
    };
    const Case cases[] = {
        {R"({"t": 1, "key": "Up")", R"(, column 21: not valid JSON: "{\"t\": 1, \"key\": \"Up\"")"},
        // Valid syntax, but past what a double holds.
        {R"({"t": 1e400, "tilt": 0})",
         R"(, column 7: number out of range: "{\"t\": 1e400, \"tilt\": 0}")"},
        {R"({"t": 1)" + std::string(400, '9') + "}",
         R"(, column 7: number out of range: "{\"t\": 1)" + std::string(106, '9') + R"("...)"},
        // Terminal escapes reach the message as text, not as escapes.
        {"{\"t\": 1, \"key\": \"\x1b]0;owned\x07\x1b[2J",
         R"(, column 18: not valid JSON: "{\"t\": 1, \"key\": \"\x1b]0;owned\x07\x1b[2J")"},
        // A NUL does not cut the message short.
        {std::string("{\"t\": 1,\0 \"tilt\": 0}", 20),
         R"(, column 9: not valid JSON: "{\"t\": 1,\x00 \"tilt\": 0}")"},
        // A long line is quoted around the fault, not whole.
        {R"({"t": 1, "click": ")" + std::string(5000, 'a') + R"(" oops})",
         R"(, column 5022: not valid JSON: ...")" + std::string(38, 'a') + R"(\" oops}")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        const InputScript script = InputScript::Parse("\n\n" + c.line + "\n");
        EXPECT_EQ(script.error(), "input script line 3" + c.error);
    }
}

TEST(InputScriptTest, OverlongLineIsRefusedNamingTheLimit) {
    const std::string line = "{\"t\": 1, \"click\": \"" + std::string(70000, 'a') + "\"}";
    EXPECT_EQ(InputScript::Parse(line).error(),
              "input script line 1: longer than the limit of 65536 bytes");
}

TEST(InputScriptTest, FileThatNeverEndsIsRefusedNamingTheLimit) {
    EXPECT_EQ(InputScript::Load("/dev/zero").error(),
              "input script /dev/zero: larger than the limit of 16 MiB");
}

TEST(InputScriptTest, LoadNamesTheFile) {
    const auto path = std::filesystem::path(testing::TempDir()) / "tiltride_input_script.jsonl";
    std::ofstream(path) << "{\"t\": 0, \"click\": \"PlayButton\"}\n{\"t\": 1}\n";
    EXPECT_EQ(InputScript::Load(path).error(),
              "input script " + path.string() +
                  " line 2: unknown kind of input (expected one of key, tilt, touch, press, "
                  "click)");
    std::filesystem::remove(path);
    EXPECT_EQ(InputScript::Load(path).error(),
              "input script " + path.string() + ": cannot be read");
}

}  // namespace
}  // namespace engine
