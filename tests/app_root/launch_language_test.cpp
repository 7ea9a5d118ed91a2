// The --lang launch flag: the codes it takes, the message for one it does not, and a run started
// with it, on the real main loop, in that language without storing it as the player's choice.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app_root/game_entry.h"
#include "app_root/launch_options.h"
#include "engine/runtime/command_line.h"
#include "engine/runtime/headless_driver.h"
#include "progress/game_mgr.h"
#include "tests/support/temp_folder.h"

namespace Framework {
namespace {

using DEFINE::eLanguage;

// Sends one code through the flags that AddLaunchFlags registers and gives back either the filled
// options or the parse error, so a test can look into both outcomes.
engine::Result<LaunchOptions> Parse(const std::string& code) {
    LaunchOptions launch;
    engine::CommandLine commandLine;
    AddLaunchFlags(commandLine, launch);
    // The strings live in their own array because argv needs writable char pointers that stay
    // valid until Parse returns; the first word takes the place of the program's name.
    std::array<std::string, 3> words{"nuklets", "--lang", code};
    std::array<char*, 3> argv{words[0].data(), words[1].data(), words[2].data()};
    if (engine::Status parsed = commandLine.Parse(3, argv.data()); !parsed) return parsed.GetError();
    return launch;
}

TEST(LaunchLanguage, TakesEachOfTheTenCodesAndNamesAWrongOne) {
    const std::pair<const char*, eLanguage> codes[] = {
        {"en", eLanguage::LANG_ENG},
        {"ko", eLanguage::LANG_KOR},
        {"ja", eLanguage::LANG_JPN},
        {"zh_hans", eLanguage::LANG_CHN_SIMPLE},
        {"zh_hant", eLanguage::LANG_CHN_TRADITIONAL},
        {"es", eLanguage::LANG_SPA},
        {"ru", eLanguage::LANS_RUS},
        {"pt", eLanguage::LANG_POR},
        {"th", eLanguage::LANG_THA},
        {"vi", eLanguage::LANG_VIT},
    };
    for (const auto& [code, language] : codes) {
        auto launch = Parse(code);
        // A refused code has no options to compare, so the test stops here and names the code.
        ASSERT_TRUE(launch) << code;
        EXPECT_EQ(launch.Value().language, language) << code;
    }
    auto wrong = Parse("klingon");
    ASSERT_FALSE(wrong);
    // The message has to carry both the flag and the rejected word, so a player can tell which
    // argument to correct.
    EXPECT_NE(wrong.GetError().Describe().find("--lang"), std::string::npos) << wrong.GetError().Describe();
    EXPECT_NE(wrong.GetError().Describe().find("klingon"), std::string::npos);
}

TEST(LaunchLanguage, ARunStartedWithItIsInThatLanguageAndStoresNoChoice) {
    testing_support::TempFolder data;
    engine::RuntimeOptions options;
    options.dataFolder = data.Path();
    options.assetsRoot = std::filesystem::path(NUKLETS_SOURCE_DIR) / "assets";
    engine::HeadlessDriver driver(options);
    LaunchOptions launch;
    // The language is set directly, without the parser, and has to be in place before RegisterGame
    // receives the options and Start runs.
    launch.language = eLanguage::LANG_THA;
    RegisterGame(driver.GetRuntime(), launch);
    driver.Start();
    driver.RunFrames(5);
    EXPECT_EQ(GameMgr::Instance().Language(), eLanguage::LANG_THA);
    // The running language and the chosen one are read separately: the first must be Thai, the
    // second must not have followed it.
    EXPECT_NE(GameMgr::Instance().ChosenLanguage(), eLanguage::LANG_THA) << "the player's own choice stays";
}

}  // namespace
}  // namespace Framework
