/*
 * Checks that the resource manager turns short names into loaded assets, and what it returns and
 * logs when it cannot. One fixture writes small prefab files into a temporary assets folder and
 * asks for copies of them; the other loads textures, clips and materials from the game's own
 * assets. Both start a headless driver first and then read the log capture, where a failed request
 * leaves one line and an empty name leaves none. The path and animation name helpers are static
 * and are tested without a driver.
 */
#include "app/resource_mgr.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/common_function.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/runtime/headless_driver.h"
#include "tests/support/temp_folder.h"

namespace Framework::Resource {
namespace {

class ResourceMgrTest : public ::testing::Test {
protected:
    // The three templates are written after the driver has started, which is early enough because
    // each test asks for them later. Two of them have a root node called "root", so a copy that
    // was not renamed would show.
    ResourceMgrTest() : driver(Options()) {
        driver.Start();
        Write("Prefabs/FX/fx_item/fx_fall", "<node name=\"root\"/>");
        Write("Prefabs/UI/song_item", "<node name=\"root\"><node name=\"txt_title\"/></node>");
        Write("Sound/SoundObj_Type_3", "<node name=\"sound\"/>");
    }
    engine::RuntimeOptions Options() {
        engine::RuntimeOptions options;
        options.assetsRoot = assets.Path();
        options.dataFolder = data.Path();
        return options;
    }
    // Takes the path without its extension and creates the folders on the way:
    // "Prefabs/UI/song_item" becomes Prefabs/UI/song_item.xml under the assets root. The stream is
    // a temporary, so the file is closed and complete when the statement ends.
    void Write(const std::string& path, const std::string& text) {
        const auto file = assets.Path() / (path + ".xml");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // The order of these members matters. Options() reads both folders while the driver is being
    // constructed, so they must be declared before it; they are also removed only after the driver
    // is gone.
    testing_support::TempFolder assets;
    testing_support::TempFolder data;
    engine::HeadlessDriver driver;
    // Bound after the driver is constructed but before the constructor's body calls Start().
    ResourceMgr& resources = ResourceMgr::Instance();
    engine::LogCapture log;
};

TEST_F(ResourceMgrTest, CopiesTemplatesByKindAndNamesThem) {
    // The short name is enough: the file lies in Prefabs/FX/fx_item, and the copy takes the
    // requested name in place of the template's "root".
    engine::Node* fx = resources.GetFXObj("fx_fall");
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->Name(), "fx_fall");
    EXPECT_EQ(fx->Parent(), nullptr) << "the caller places the copy";
    engine::Node* item = resources.GetUITemplate("song_item");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Name(), "song_item");
    EXPECT_NE(item->FindChild("txt_title"), nullptr);
    EXPECT_NE(resources.GetUITemplate("song_item"), item) << "every call is a new copy";
    // The number is part of the file name, so 3 loads Sound/SoundObj_Type_3.
    engine::Node* sound = resources.GetSoundObj(3);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->Name(), "sound") << "sound objects and plain UI copies keep their template's name";
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(ResourceMgrTest, MissingAssetsLogOneFailedLineAndEmptyNamesNone) {
    struct Case {
        engine::Node* result;
        const char* line;
    };
    // All six requests run while this array is being built, before the first check. Each must
    // therefore leave exactly one line of its own among the others.
    const Case cases[] = {
        {resources.GetFXObj("fx_none"), "FAILED GetFXObj : fx_none"},
        {resources.GetUnit("unit"), "FAILED GetUnit : unit"},
        {resources.GetCreature("nuklet_9"), "FAILED GetCreature : nuklet_9"},
        {resources.GetSoundObj(7), "FAILED ResourcesMgr GetSoundObj : SoundObj_Type_7"},
        {resources.InstantiateUI("Prefabs/UI/UINone"), "FAILED InstantiateUI -> Prefabs/UI/UINone"},
        {resources.GetUITemplate("none"), "FAILED GetUITemplate : none"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result, nullptr) << c.line;
        // A missing asset is logged at Info level, not Error, so a count of errors would not
        // notice it.
        EXPECT_EQ(log.Count(engine::LogLevel::Info, c.line), 1u) << c.line;
    }
    // The six failures above are still in the capture; without clearing it the empty count below
    // could not hold.
    log.Clear();
    // GetSoundObj is absent because it takes a number and has no empty name.
    for (engine::Node* none : {resources.GetFXObj(""), resources.GetUnit(""), resources.GetCreature(""),
                               resources.GetUITemplate(""), resources.InstantiateUI("")}) {
        EXPECT_EQ(none, nullptr);
    }
    EXPECT_EQ(log.Lines().size(), 0u) << "an empty name is no request";
}

TEST(ResourceNames, TemplatePathsAndFileNamesSplitAsScreensExpect) {
    struct Case {
        const char* path;
        const char* withoutFolders;
        const char* fileName;
    };
    // RemoveTemplatePath cuts up to the last slash and keeps the extension, while _SplitFileName
    // also drops what follows the last dot. "Sound/song_01.mp3" gives "song_01.mp3" and "song_01";
    // "a.b.c" has no folder and loses only ".c".
    for (const Case& c :
         {Case{"Sound/song_01.mp3", "song_01.mp3", "song_01"}, Case{"unit/element/Fe", "Fe", "Fe"},
          Case{"plain", "plain", "plain"}, Case{"Prefabs/Creature/nuklet_1", "nuklet_1", "nuklet_1"},
          Case{"a.b.c", "a.b.c", "a.b"}}) {
        EXPECT_EQ(ResourceMgr::RemoveTemplatePath(c.path), c.withoutFolders);
        EXPECT_EQ(Common::CommonFunction::_SplitFileName(c.path), c.fileName);
    }
}

TEST(CommonFunction, AnimationNamesByJudgement) {
    using Common::CommonFunction;
    using DEFINE::eAnimState;
    EXPECT_EQ(CommonFunction::GetAnimName(eAnimState::ANIM_STATE_IDLE), "Henry_idle");
    EXPECT_EQ(CommonFunction::GetAnimName(eAnimState::ANIM_STATE_GREAT), "Henry_good");
    EXPECT_EQ(CommonFunction::GetAnimName(eAnimState::ANIM_STATE_PERFECT), "Henry_perfect");
    EXPECT_EQ(CommonFunction::GetAnimName(eAnimState::ANIM_STATE_BAD), "Henry_bad");
    // The enum's end marker has no animation and gives an empty name.
    EXPECT_EQ(CommonFunction::GetAnimName(eAnimState::ANIM_STATE_NUM), "");
}

}  // namespace
}  // namespace Framework::Resource

namespace Framework::Resource {
namespace {

// The shared kinds, against the game's own assets.
class ResourceMgrAssetsTest : public ::testing::Test {
protected:
    ResourceMgrAssetsTest() : driver(Options()) { driver.Start(); }
    engine::RuntimeOptions Options() {
        engine::RuntimeOptions options;
        // Assets come from the source tree, but the data folder stays temporary, so a run does not
        // use a real player's data.
        options.assetsRoot = std::filesystem::path(NUKLETS_SOURCE_DIR) / "assets";
        options.dataFolder = data.Path();
        return options;
    }
    testing_support::TempFolder data;
    engine::HeadlessDriver driver;
    ResourceMgr& resources = ResourceMgr::Instance();
    engine::LogCapture log;
};

TEST_F(ResourceMgrAssetsTest, TexturesClipsAndMaterialsLoadByTheirFolders) {
    EXPECT_NE(resources.GetTexture2D("unit/element/element_026"), nullptr);
    EXPECT_EQ(resources.GetTexture2D("unit/element/element_026"),
              resources.GetTexture2D("unit/element/element_026"))
        << "textures are shared";
    // With false the path is used as given, so it has to include the Textures folder that the
    // short names above leave out.
    EXPECT_NE(resources.GetTexture2D("Textures/bg/title", false), nullptr) << "a raw path from a table";
    EXPECT_NE(resources.GetAnimationClip("Henry_idle"), nullptr);
    auto first = resources.GetMaterial("longnotetail_mat");
    auto second = resources.GetMaterial("longnotetail_mat");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second) << "every user gets its own material";
    // Changing the first material must not reach the second; a shared one would return 0.25 from
    // both.
    first->SetFloat("_TailValue", 0.25f);
    EXPECT_NE(second->GetFloat("_TailValue"), std::optional<float>(0.25f));
    EXPECT_NE(resources.GetAudioClip("Sound/backsound/Main"), nullptr);
    EXPECT_EQ(log.Count("FAILED"), 0u);

    // "0" and an empty name both mean that no picture is wanted: the result is null, as for a
    // missing texture, but nothing is logged.
    EXPECT_EQ(resources.GetTexture2D("0"), nullptr);
    EXPECT_EQ(resources.GetTexture2D(""), nullptr);
    EXPECT_EQ(log.Count("FAILED"), 0u) << "no picture is no request";
    EXPECT_EQ(resources.GetTexture2D("ui/none"), nullptr);
    EXPECT_EQ(resources.GetAnimationClip("none"), nullptr);
    EXPECT_EQ(resources.GetMaterial("none"), nullptr);
    for (const char* line :
         {"FAILED GetTexture2D : ui/none", "FAILED GetAnimationClip : none", "FAILED GetMaterial : none"}) {
        EXPECT_EQ(log.Count(line), 1u) << line;
    }
}

}  // namespace
}  // namespace Framework::Resource
