// The notice that progress will not be saved this session speaks the player's language: a run on
// a read-only store, started with --lang, shows the string table's wording of it over the first
// screens; a start-up that stopped before its texts were read keeps the engine's English.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app_root/game_app.h"
#include "app_root/game_entry.h"
#include "app_root/launch_options.h"
#include "engine/prefs/preference_store.h"
#include "engine/runtime/headless_driver.h"
#include "engine/services/player_notice.h"
#include "tests/engine/prefs/unprivileged.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/game_session.h"

namespace Framework {
namespace {

namespace fs = std::filesystem;
using DEFINE::eLanguage;

struct NoticeCase {
    const char* name;
    eLanguage language;
    bool stringTableMissing;
    const char* notice;  // "{F}" stands for the store's file
};

class NotSavedNotice : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(NotSavedNotice, IsWordedInTheRunsLanguage) {
    const NoticeCase& c = GetParam();
    testing_support::TempFolder data;
    {
        auto store = engine::PreferenceStore::Open(data.Path());
        ASSERT_TRUE(store) << store.GetError().Describe();
        ASSERT_TRUE(store.Value()->SetInt("UserLevel", 7));
    }
    const fs::path file = data.Path() / engine::PreferenceStore::kFileName;
    engine::prefs_test::OpenToOthers(data.Path());
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ui_test::AssetsCopy assets;
    engine::prefs_test::OpenToOthers(assets.Path());
    if (c.stringTableMissing) assets.Remove("Table/StringTable.xml");
    std::string expected = c.notice;
    expected.replace(expected.find("{F}"), 3, file.string());

    engine::prefs_test::ExpectAsPlayer([&]() -> std::string {
        engine::RuntimeOptions options;
        options.dataFolder = data.Path();
        options.assetsRoot = assets.Path();
        engine::HeadlessDriver driver(options);
        LaunchOptions launch;
        launch.language = c.language;
        RegisterGame(driver.GetRuntime(), launch);
        driver.Start();
        driver.RunFrames(3);
        const engine::PlayerNotice* notice = engine::PlayerNotice::Find(driver.GetWorld());
        const GameApp::GameApp* app = GameApp::TheAPP::GetGameApp();
        if (!app || app->StartupStopped() != c.stringTableMissing) return "the start-up did not go as meant";
        if (!notice) return "no notice on screen";
        if (notice->Message() != expected)
            return "notice: '" + notice->Message() + "'\nwanted: '" + expected + "'";
        return {};
    });
}

INSTANTIATE_TEST_SUITE_P(
    Languages, NotSavedNotice,
    ::testing::Values(NoticeCase{"English", eLanguage::LANG_ENG, false,
                                 "Progress cannot be saved this session: {F} is read-only."},
                      NoticeCase{
                          "Korean", eLanguage::LANG_KOR, false,
                          "이번 세션에서는 진행 상황을 저장할 수 없습니다: {F} 파일이 읽기 전용입니다."},
                      NoticeCase{"Thai", eLanguage::LANG_THA, false,
                                 "ไม่สามารถบันทึกความคืบหน้าในเซสชันนี้ได้: {F} เป็นแบบอ่านอย่างเดียว"},
                      // No string table: the start-up stops, and the engine's English is all there is.
                      NoticeCase{"KoreanWithoutTexts", eLanguage::LANG_KOR, true,
                                 "Progress cannot be saved this session: {F} is read-only."}),
    [](const ::testing::TestParamInfo<NoticeCase>& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace Framework
