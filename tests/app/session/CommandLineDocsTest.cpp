// The README's command-line section is the game's manual page: it must name every option
// the program takes, and no option it does not.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "tests/app/session/CommandOutput.h"

namespace {

std::set<std::string> OptionsIn(const std::string& text) {
    static const std::regex option("--[a-z][a-z-]*[a-z]");
    std::set<std::string> options;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), option);
         it != std::sregex_iterator(); ++it)
        options.insert(it->str());
    return options;
}

std::string ManualSection() {
    std::ifstream in(TILTRIDE_README);
    std::stringstream readme;
    readme << in.rdbuf();
    const std::string text = readme.str();
    const size_t start = text.find("## tiltride(6)");
    if (start == std::string::npos) return {};
    return text.substr(start, text.find("\n## ", start + 1) - start);
}

TEST(CommandLineDocs, TheManualAndTheHelpNameTheSameOptions) {
    const std::set<std::string> help =
        OptionsIn(tiltride::testing::RunCommand(std::string(TILTRIDE_EXE) + " --help").text);
    ASSERT_TRUE(help.count("--headless")) << "no options in the help";
    const std::string manual = ManualSection();
    ASSERT_FALSE(manual.empty()) << "no \"## tiltride(6)\" section in the README";
    EXPECT_EQ(OptionsIn(manual), help);
}

}  // namespace
