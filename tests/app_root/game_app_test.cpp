/*
 * Runs the whole game's start-up, restart, quit and failed start-up on a headless driver.
 * RegisterGame hooks the game into the runtime, the first frames build the root node with its
 * managers and load the tables, and the tests then read the node tree, the registered managers and
 * the captured log. For the failures a copy of the tables is made with one file broken or removed.
 * The last test starts the real executable to check its exit status.
 */
#include "app_root/game_app.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

#include "app/main_frame.h"
#include "app_root/game_entry.h"
#include "engine/core/log.h"
#include "engine/object/node.h"
#include "engine/runtime/headless_driver.h"
#include "engine/ui/text.h"
#include "progress/game_mgr.h"
#include "scenes/scene_mgr.h"
#include "tables/table_helper.h"
#include "tests/support/file_text.h"
#include "tests/support/temp_folder.h"
#include "ui/localization_mgr.h"

namespace Framework::GameApp {
namespace {

const std::filesystem::path kAssets = std::filesystem::path(NUKLETS_SOURCE_DIR) / "assets";

// The data folder is passed as a TempFolder, which must outlive the driver built from these
// options.
engine::RuntimeOptions OptionsFor(const testing_support::TempFolder& data,
                                  const std::filesystem::path& assets) {
    engine::RuntimeOptions options;
    options.dataFolder = data.Path();
    options.assetsRoot = assets;
    return options;
}

// The whole game on the real main loop, headless, with its own data folder.
class GameAppTest : public ::testing::Test {
protected:
    // The capture is declared before the driver, so it is already listening when the driver is
    // built and still there when the driver is torn down. The game is only registered here; each
    // test runs the frames itself.
    explicit GameAppTest(const std::filesystem::path& assets = kAssets) : driver(OptionsFor(data, assets)) {
        RegisterGame(driver.GetRuntime());
    }
    testing_support::TempFolder data;
    engine::LogCapture log;
    engine::HeadlessDriver driver;
};

TEST_F(GameAppTest, StartUpLoadsEveryTableAndHangsTheManagersUnderTheRoot) {
    driver.RunFrames(1);
    // One line per table; a table added to or taken from the start-up changes this number and the
    // one in the restart test.
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Table Load : "), 13u);
    EXPECT_EQ(log.Count("fail"), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 0u) << "every screen class exists";

    engine::Node* root = driver.GetWorld().FindNode("MainFrameValid");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(TheAPP::GetGameApp(), root->GetComponent<GameApp>());
    EXPECT_TRUE(MainFrame::Instance().IsValidFramework());
    // Manager nodes carry their type's name, which is how they are found under the root.
    for (const char* manager : {"Framework.Render.RenderMgr", "Framework.Resource.ResourceMgr",
                                "Framework.Localization.LocalizationMgr", "Framework.GameMgr"}) {
        EXPECT_NE(root->FindChild(manager), nullptr) << manager;
    }
    EXPECT_NE(Table::TableHelper::GetStageTable(1), nullptr);
    EXPECT_NE(Table::TableHelper::GetUnitTable(118), nullptr);
}

TEST_F(GameAppTest, RestartRunsTheShutdownOnceAndTheStartUpAgain) {
    driver.RunFrames(2);
    // A handle rather than a pointer, so that the test can ask after the restart whether the old
    // root is gone.
    engine::Handle<engine::Node> oldRoot(driver.GetWorld().FindNode("MainFrameValid"));
    // Drops the first start-up's lines; otherwise the table count below would be 26 instead of 13.
    log.Clear();

    // The request takes effect in the next frame, and that one frame holds both the shutdown and
    // the new start-up.
    GameApp::LoadLevel(0);
    driver.RunFrames(1);

    for (const char* released :
         {"Framework.Common.CommonData Destroy!", "Framework.GameMgr Destroy!",
          "Framework.Localization.LocalizationMgr Destroy!", "Framework.Table.DataTableMgr Destroy!",
          "Framework.Resource.ResourceMgr Destroy!", "Framework.Render.RenderMgr Destroy!",
          "Framework.MainFrame Destroy!"}) {
        EXPECT_EQ(log.Count(released), 1u) << released;
    }
    EXPECT_EQ(log.Count("Table Load : "), 13u) << "the start-up ran again";
    EXPECT_FALSE(oldRoot);
    GameApp* fresh = TheAPP::GetGameApp();
    ASSERT_NE(fresh, nullptr);
    // The new application has no scene load pending: the index 0 asked of the old one did not
    // carry over.
    EXPECT_EQ(fresh->LoadSceneIndex(), -1);
    EXPECT_TRUE(MainFrame::Instance().IsValidFramework());
    // The manager was not just created again but also attached to the new root.
    EXPECT_EQ(Framework::GameMgr::RegisteredInstance()->Root()->Parent(), &fresh->GetNode());
}

TEST(GameAppQuit, QuittingRunsTheShutdownOnceAndLoadsNothing) {
    testing_support::TempFolder data;
    engine::LogCapture log;
    // Held by pointer so the test can end the runtime halfway and still read the log, which is
    // declared earlier and outlives it.
    auto driver = std::make_unique<engine::HeadlessDriver>(OptionsFor(data, kAssets));
    RegisterGame(driver->GetRuntime());
    driver->RunFrames(1);
    log.Clear();
    driver->GetRuntime().RequestQuit();
    driver->RunFrames(1);
    // The quit frame itself releases nothing; the shutdown lines come when the driver is destroyed
    // below.
    EXPECT_EQ(log.Count("Destroy!"), 0u) << "the scene lives until the runtime ends";
    driver.reset();
    EXPECT_EQ(log.Count("Framework.MainFrame Destroy!"), 1u);
    EXPECT_EQ(log.Count("Table Load : "), 0u) << "nothing is loaded after a quit";
}

TEST(GameAppLoadLevel, WithoutARootTheStartSceneLoadsDirectly) {
    testing_support::TempFolder data;
    engine::HeadlessDriver driver(OptionsFor(data, kAssets));
    int builds = 0;
    // The game is not registered here, so no root exists, and a counting start scene takes its
    // place. It is built once by the first frame and once more by LoadLevel, which makes two.
    driver.GetWorld().SetStartScene([&builds](engine::World&) { ++builds; });
    driver.RunFrames(1);
    engine::LogCapture log;
    GameApp::LoadLevel(0);
    driver.RunFrames(1);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(log.Count("Destroy!"), 0u);
}

// A copy of the game's tables with one of them broken.
std::filesystem::path AssetsWithBrokenTable(const testing_support::TempFolder& folder,
                                            const std::string& table, const std::string& text) {
    // The copy lies inside the caller's temporary folder and vanishes with it, so the folder must
    // outlive the use of the returned path.
    const std::filesystem::path assets = folder.Path() / "assets";
    std::filesystem::create_directories(assets);
    // Only the tables are copied; tests that use this folder run without the game's other assets.
    std::filesystem::copy(kAssets / "Table", assets / "Table", std::filesystem::copy_options::recursive);
    // Replaces the whole content of the one table, leaving the others as they are.
    std::ofstream(assets / "Table" / (table + ".xml"), std::ios::trunc) << text;
    return assets;
}

TEST(GameAppBrokenTable, AMalformedTableStopsTheStartUpWithItsFileAndReason) {
    testing_support::TempFolder folder;
    // The XML itself is well formed, but its only row has an ID and no other column, so the table
    // is refused for its content.
    const auto assets = AssetsWithBrokenTable(
        folder, "UnitTable", "<table><file>UnitTable</file><data><row><ID>1</ID></row></data></table>");
    engine::LogCapture log;
    engine::HeadlessDriver driver(OptionsFor(folder, assets));
    RegisterGame(driver.GetRuntime());
    driver.RunFrames(3);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "UnitTable"), 1u) << "one error line names the file";
    // The localization and game managers are created after the tables are loaded, so their absence
    // shows where the start-up stopped.
    EXPECT_EQ(Localization::LocalizationMgr::RegisteredInstance(), nullptr)
        << "the steps after it do not run";
    EXPECT_EQ(Framework::GameMgr::RegisteredInstance(), nullptr);
    EXPECT_NE(TheAPP::GetGameApp(), nullptr) << "the application stays up";
}

// A table that cannot be read, missing or malformed: the start-up stops, the player reads why on
// the screen, no scene starts, and the run is marked failed.
struct StoppedStartupCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    const char* table;
    // An empty text would leave an empty file in place, which is a different case from null.
    const char* text;  // null: the file is removed
    const char* said;  // in the line on screen
};

class GameAppStoppedStartup : public ::testing::TestWithParam<StoppedStartupCase> {};

TEST_P(GameAppStoppedStartup, ShowsOneLineRunsNoSceneAndFailsTheRun) {
    const StoppedStartupCase& c = GetParam();
    testing_support::TempFolder folder;
    const auto assets = AssetsWithBrokenTable(folder, c.table, c.text ? c.text : "");
    // The helper has just written an empty file for this case; removing it makes the table truly
    // missing.
    if (!c.text) std::filesystem::remove(assets / "Table" / (std::string(c.table) + ".xml"));
    engine::LogCapture log;
    engine::HeadlessDriver driver(OptionsFor(folder, assets));
    RegisterGame(driver.GetRuntime());
    driver.RunFrames(3);

    GameApp* app = TheAPP::GetGameApp();
    ASSERT_NE(app, nullptr) << "the application stays up";
    EXPECT_TRUE(app->StartupStopped());
    // Only the missing file logs this line. The malformed one is found but cannot be used, so the
    // count there is zero.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "DataTableMgr Load Files fail!"), c.text ? 0u : 1u);
    engine::Node* notice = app->GetNode().FindChild("StartupFailure");
    ASSERT_NE(notice, nullptr);
    // The notice has to be active along with its parents, since a node that merely exists would
    // not be shown to the player.
    EXPECT_TRUE(notice->ActiveInHierarchy());
    const engine::Node* reason = notice->FindChild("txt_reason");
    ASSERT_NE(reason, nullptr);
    const std::string& line = reason->GetComponent<engine::Text>()->GetText();
    EXPECT_NE(line.find(c.said), std::string::npos) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    // The scene manager already exists when the tables fail, so it is asked for its current scene;
    // the game manager further down was not created at all.
    ASSERT_NE(Scene::SceneMgr::RegisteredInstance(), nullptr);
    EXPECT_EQ(Scene::SceneMgr::RegisteredInstance()->CurrentSceneID(), Scene::SceneID::NONE)
        << "no scene starts";
    EXPECT_EQ(Framework::GameMgr::RegisteredInstance(), nullptr);
    // The runtime keeps this code while it goes on running; the executable's test below sees the
    // same 1 as its exit status.
    EXPECT_EQ(driver.GetRuntime().FailureCode(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GameAppStoppedStartup,
    ::testing::Values(
        StoppedStartupCase{"AMissingTable", "QuizTable", nullptr, "no resource 'Table/QuizTable'"},
        StoppedStartupCase{"AMalformedTable", "UnitTable",
                           "<table><file>UnitTable</file><data><row><ID>1</ID></row></data></table>",
                           "Table/UnitTable.xml"}),
    [](const ::testing::TestParamInfo<StoppedStartupCase>& test) { return std::string(test.param.name); });

TEST(GameAppBrokenTable, TheExecutableStaysUpAndExitsWithAFailureAtItsLimit) {
    testing_support::TempFolder folder;
    // The text breaks off with its tags still open, so unlike the UnitTable case this one is not
    // even well-formed XML.
    const auto assets = AssetsWithBrokenTable(folder, "StageTable", "<table><data><row><Index>x</Index>");
    const auto output = folder.Path() / "log.txt";
    // One second at 0.02 s a step is about 50 frames, so the run goes on well past the failed
    // start-up and ends at its limit. Both output streams go to the file, wherever the error line
    // is printed.
    const std::string command =
        std::string(NUKLETS_GAME_EXE) + " --headless --fixed-dt 0.02 --seconds 1 --data-dir " +
        folder.Path().string() + " --assets " + assets.string() + " > " + output.string() + " 2>&1";
    const int status = std::system(command.c_str());
    // The exit status has a meaning only if the command ended normally, so this is asserted before
    // the status is read.
    ASSERT_TRUE(WIFEXITED(status)) << "no crash, no abort";
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string text = testing_support::FileText(output);
    EXPECT_NE(text.find("StageTable"), std::string::npos) << text;
}

}  // namespace
}  // namespace Framework::GameApp
