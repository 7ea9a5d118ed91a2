/*
 * Looks up fixture texts in one language after another and checks that labels show them, whether a
 * UILocalize is added by hand or comes with a parsed template. The language lives in GameMgr and
 * is read at lookup time, so a test switches it and asks again without loading anything anew. A
 * label takes its text when its UILocalize is added, or by the first frame if the Text arrives
 * later; the language must therefore be set before the label is made.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/game_types.h"
#include "engine/core/log.h"
#include "engine/object/attribute_reader.h"
#include "engine/object/type_registry.h"
#include "engine/object/world.h"
#include "engine/resources/resource_loader.h"
#include "engine/resources/template_library.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_types.h"
#include "progress/game_mgr.h"
#include "tests/progress/progress_fixture.h"
#include "tests/support/object_frame.h"
#include "ui/localization_mgr.h"
#include "ui/ui_localize.h"

// Fixture texts: UI text 100 in all ten languages ("OK (label)", "Hwak-in (label)", ...), repeated
// later as "Repeated row"; UI text 101 in English only; string 4037 in all ten languages; string
// 4011 in English and Korean.
namespace progress_test {
namespace {

using engine::LogLevel;
using Framework::GameMgr;
using Framework::DEFINE::eLanguage;
using Framework::Localization::LocalizationMgr;
using Framework::UI::UILocalize;

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        _world.MakeActive();
        _root = _world.CreateNode("GameApp");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on tables
        // that did not load.
        ASSERT_TRUE(LocalizationMgr::Instance().Initialize(_root));
    }
    void SetLanguage(eLanguage language) { GameMgr::Instance().SetLanguage(language); }
    LocalizationMgr& Texts() { return LocalizationMgr::Instance(); }

    engine::Node& Label(std::string text) {
        engine::Node* node = _world.CreateNode("txt_label", _root);
        node->AddComponent<engine::Text>()->SetText(std::move(text));
        return *node;
    }
    static std::string TextOf(const engine::Node& node) {
        return node.GetComponent<engine::Text>()->GetText();
    }
    // Builds the component detached and configures it through an AttributeReader, which is why the
    // index is passed as text. The caller owns the result and hands it to AddComponent.
    static std::unique_ptr<UILocalize> Localize(std::string index) {
        auto localize = std::make_unique<UILocalize>();
        engine::AttributeReader settings("test.xml", "<UILocalize>", {{"index", std::move(index), 3}});
        EXPECT_TRUE(localize->Configure(settings));
        return localize;
    }

    // Members are destroyed in reverse order, so the tables outlive the world and its components.
    // _root is only borrowed from the world.
    FixtureTables _tables;
    engine::World _world;
    engine::Node* _root = nullptr;
};

TEST_F(LocalizationTest, TextsComeInTheRunningLanguage) {
    struct Case {
        eLanguage language;
        std::uint32_t index;
        const char* uiText;  // null: none
        const char* stringText;
    };
    // Index 100 has a second row in the fixture, and the expected "OK (label)" shows that the
    // first row wins.
    const std::vector<Case> cases = {
        {eLanguage::LANG_ENG, 100, "OK (label)", "OK (string)"},
        {eLanguage::LANG_KOR, 100, "Hwak-in (label)", "Hwak-in (string)"},
        {eLanguage::LANG_VIT, 100, "Duoc (label)", "Duoc (string)"},
        {eLanguage::LANG_ENG, 101, "Close", nullptr},
        {eLanguage::LANG_KOR, 101, nullptr,
         nullptr},  // a row with fewer entries has none for later languages
        {eLanguage::LANG_ENG, 999, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SetLanguage(c.language);
        const std::string* text = Texts().FindString(c.index);
        EXPECT_EQ(text ? *text : "<none>", c.uiText ? c.uiText : "<none>") << c.index;
        EXPECT_EQ(Texts().GetString(c.index), c.uiText ? c.uiText : "");
    }
    SetLanguage(eLanguage::LANG_KOR);
    EXPECT_EQ(Texts().GetStringByStringTable(4037), "Hwak-in (string)");
    EXPECT_EQ(Texts().GetStringByStringTable(4011), "Gochae");
    // The row of 4011 exists but has no Spanish entry. The result is empty and does not fall back
    // to English.
    SetLanguage(eLanguage::LANG_SPA);
    EXPECT_EQ(Texts().GetStringByStringTable(4011), "");

    const engine::LogCapture log;
    EXPECT_EQ(Texts().GetStringByStringTable(9999), "");
    EXPECT_EQ(log.Count(LogLevel::Error, "String Table Not Exist!!! INDEX : 9999"), 1u);
}

TEST_F(LocalizationTest, WithoutGameMgrTextsAreEnglish) {
    // SetLanguage would create the manager through GameMgr::Instance(), so this test must not call
    // it. The check also makes sure that no GameMgr is left from an earlier test.
    ASSERT_EQ(GameMgr::RegisteredInstance(), nullptr);
    EXPECT_EQ(Texts().GetString(100), "OK (label)");
}

TEST_F(LocalizationTest, ALabelTakesItsTextWhenMadeAndKeepsItsOwnWithoutOne) {
    SetLanguage(eLanguage::LANG_JPN);
    engine::Node& known = Label("template");
    // No frame runs before the check below, so the text can only have come from adding the
    // component.
    known.AddComponent(Localize("100"));
    EXPECT_EQ(TextOf(known), "Hai (label)") << "set on creation";

    engine::Node& unknown = Label("template");
    unknown.AddComponent(Localize("999"));
    EXPECT_EQ(TextOf(unknown), "template");

    // The label component may come after UILocalize; it has its text by the first frame.
    engine::Node* later = _world.CreateNode("txt_later", _root);
    // The order is reversed here: there is no Text yet when UILocalize is added, and SetText then
    // writes "template". Only the frame run afterwards brings in the localized text.
    later->AddComponent(Localize("100"));
    later->AddComponent<engine::Text>()->SetText("template");
    testing_support::RunObjectFrame(_world);
    EXPECT_EQ(TextOf(*later), "Hai (label)");
}

TEST_F(LocalizationTest, TemplatesCarryLabelsAndTheirTextIndex) {
    engine::TypeRegistry types;
    // Both registrations come before Parse, since the template names engine types such as Text as
    // well as the game's UILocalize.
    ASSERT_TRUE(engine::RegisterUiTypes(types));
    ASSERT_TRUE(Framework::GameTypes::RegisterAll(types));
    engine::ResourceLoader resources(kFixtures);
    engine::TemplateLibrary templates(resources, types);
    SetLanguage(eLanguage::LANG_KOR);

    auto parsed = templates.Parse(R"(<node name="popup">
  <node name="txt_title"><Text text="Title" size="28" color="#ffcc00" align="center" wrap="true"/><UILocalize index="100"/></node>
</node>)",
                                  "popup.xml");
    ASSERT_TRUE(parsed) << parsed.GetError().Describe();
    engine::Node* popup = templates.Instantiate(*parsed.Value(), _world, _root);
    const engine::Text* title = popup->FindChild("txt_title")->GetComponent<engine::Text>();
    EXPECT_EQ(title->GetText(), "Hwak-in (label)");
    EXPECT_EQ(title->Size(), 28);
    // The hex pairs are divided by 255: ff gives 1.0, cc is 204 and gives 0.8, 00 gives 0. A
    // colour without an alpha pair is opaque.
    EXPECT_EQ(title->GetColor(), (engine::Color{1.0f, 0.8f, 0.0f, 1.0f}));
    EXPECT_EQ(title->Align(), engine::TextAlign::Center);
    EXPECT_TRUE(title->Wrap());

    struct Bad {
        const char* element;
        const char* complaint;
    };
    for (const Bad& bad : std::vector<Bad>{{R"(<UILocalize index="-1"/>)", "0 or above"},
                                           {R"(<UILocalize index="ten"/>)", "'index'"},
                                           {R"(<Text align="middle"/>)", "left, center, right"},
                                           {R"(<Text size="0"/>)", "above 0"},
                                           {R"(<Text font="serif"/>)", "unknown attribute 'font'"}}) {
        // The whole source is one line, so an error must point to "bad.xml:1" besides naming the
        // complaint. Parsing itself has to fail; nothing is instantiated.
        auto failed = templates.Parse(std::string("<node name=\"n\">") + bad.element + "</node>", "bad.xml");
        ASSERT_FALSE(failed) << bad.element;
        EXPECT_NE(failed.GetError().Describe().find(bad.complaint), std::string::npos)
            << failed.GetError().Describe();
        EXPECT_NE(failed.GetError().Describe().find("bad.xml:1"), std::string::npos)
            << failed.GetError().Describe();
    }
}

}  // namespace
}  // namespace progress_test
