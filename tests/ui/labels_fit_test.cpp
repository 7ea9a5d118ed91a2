// Every label of every template, in each of the ten languages, fits its rectangle once shrunk
// (and, at the floor size, wrapped) as the renderer sets it: the texts of the UI text table that
// templates name, and the string-table texts the code puts into labels.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/object/node.h"
#include "engine/render/font_library.h"
#include "engine/render/text_fit.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_layout.h"
#include "play/score_rules.h"
#include "progress/game_mgr.h"
#include "stage/ui_popup_settings.h"
#include "tests/ui/game_session.h"
#include "ui/localization_mgr.h"

namespace ui_test {
namespace {

using Framework::GameMgr;
using Framework::DEFINE::eLanguage;
using Framework::Localization::LocalizationMgr;

// Gives the text in the language GameMgr has at the moment of the call, so the test has to ask
// again after each SetLanguage.
std::string StringTableText(std::uint32_t id) {
    return LocalizationMgr::Instance().GetStringByStringTable(id);
}

// The longest score breakdown a play gives: every line at its widest numbers, the item in use.
std::string WidestBreakdown() {
    Framework::UI::PlayTally tally;
    tally.keyScore = 999999;
    tally.maxScore = 999999;
    tally.hitCount = {0, 8888, 8888, 8888};
    // Three hit counts of 8888 make 26664, so the total agrees with the hits above it. ScorePlay
    // then works out the score from this same tally for ResultCalcText.
    tally.totalKeyCount = 26664;
    tally.longNoteAddPoint = 888888;
    tally.burningTaps = 888;
    tally.burningValue = 1;
    tally.scoreDoubled = true;
    return Framework::UI::ResultCalcText(tally, Framework::UI::ScorePlay(tally));
}

// Labels the code fills from the string table, with every text it may put there.
struct CodeLabel {
    const char* templatePath;
    const char* node;
    // A function and not a ready list: kCodeLabels is built before a test has set up a session or
    // chosen a language, so the strings can only be fetched while the test runs.
    std::vector<std::string> (*texts)();
};
const CodeLabel kCodeLabels[] = {
    {"Prefabs/UI/Popup/UIPopupGameEnd", "txt_result",
     [] {
         return std::vector{StringTableText(4031), StringTableText(4032)};
     }},
    {"Prefabs/UI/Popup/UIPopupGameEnd", "txt_calc", [] { return std::vector{WidestBreakdown()}; }},
    // The widest timing line: a three-digit late median and the sync it leads to.
    {"Prefabs/UI/Popup/UIPopupSettings", "txt_sync_calibration",
     [] {
         return std::vector{StringTableText(4053), Framework::UI::UIPopupSettings::CalibrationText(
                                                       StringTableText(4052), {888, 250})};
     }},
    {"Prefabs/UI/Popup/UIPopupSettings", "txt_sync_calibrate",
     [] { return std::vector{StringTableText(4054)}; }},
    {"Prefabs/UI/UIStage", "txt_stage_title",
     [] {
         return std::vector{StringTableText(408), StringTableText(409)};
     }},
};

// Walks depth first, the node itself before its children. It collects nodes and not Text
// components because Check needs the node's rectangle and name as well.
void CollectLabels(engine::Node& node, std::vector<engine::Node*>& labels) {
    if (node.GetComponent<engine::Text>()) labels.push_back(&node);
    for (std::size_t i = 0; i < node.ChildCount(); ++i) CollectLabels(node.Child(i), labels);
}

// Returns an empty string when the text fits, otherwise one line with the node, the text, the
// measured size and the box, ready to be appended to a report. The node must carry a Text, which
// is dereferenced unchecked.
std::string Check(engine::FontLibrary& fonts, const engine::Node& node, std::string_view text) {
    const engine::Text& label = *node.GetComponent<engine::Text>();
    const engine::Rect box = engine::LayoutOf(node).rect;
    // The casts drop fractions of the box, so a width of 199.9 counts as 199 and the test errs on
    // the strict side. Fitting starts at the label's own size and may go down to FloorSize().
    const engine::FittedText fitted =
        engine::FitText(fonts, text, {label.Size(), label.Bold(), label.Wrap(), 0},
                        {static_cast<int>(box.width), static_cast<int>(box.height)}, label.FloorSize());
    if (fitted.fits) return {};
    return node.Name() + " \"" + std::string(text) + "\": " + std::to_string(fitted.block.width) + "x" +
           std::to_string(fitted.block.height) + " in " + std::to_string(static_cast<int>(box.width)) + "x" +
           std::to_string(static_cast<int>(box.height)) + "\n";
}

TEST(LabelsFit, EveryLabelOfEveryTemplateFitsItsBoxInAllTenLanguages) {
    GameSession session;
    engine::FontLibrary fonts(kAssets / "Fonts");
    ASSERT_FALSE(fonts.Empty());
    std::vector<std::string> templates;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kAssets / "Prefabs")) {
        if (entry.path().extension() != ".xml") continue;
        // Turns a file such as Prefabs/UI/UIStage.xml under the assets into "Prefabs/UI/UIStage".
        // generic_string() keeps forward slashes on every platform, which the comparison with
        // templatePath relies on.
        std::filesystem::path relative = std::filesystem::relative(entry.path(), kAssets);
        templates.push_back(relative.replace_extension().generic_string());
    }
    ASSERT_FALSE(templates.empty());
    std::size_t checked = 0;
    for (int language = 0; language < static_cast<int>(eLanguage::LANG_NUM); ++language) {
        // The language has to be set before the templates are instantiated, because a label with a
        // UILocalize takes its text as it is created.
        GameMgr::Instance().SetLanguage(static_cast<eLanguage>(language));
        std::string overflows;
        for (const std::string& path : templates) {
            engine::Node* copy = Framework::Resource::ResourceMgr::Instance().InstantiateUI(path);
            ASSERT_NE(copy, nullptr) << path;
            std::vector<engine::Node*> labels;
            CollectLabels(*copy, labels);
            for (engine::Node* label : labels) {
                const std::string problem =
                    Check(fonts, *label, label->GetComponent<engine::Text>()->GetText());
                // Problems are gathered and not asserted one by one, so a single run reports every
                // overflow of a language.
                if (!problem.empty()) overflows += path + ": " + problem;
                ++checked;
                for (const CodeLabel& code : kCodeLabels) {
                    if (path != code.templatePath || label->Name() != code.node) continue;
                    // The code's texts are measured in the same label after its template text,
                    // with that label's size, wrap and box.
                    for (const std::string& text : code.texts()) {
                        const std::string fault = Check(fonts, *label, text);
                        if (!fault.empty()) overflows += path + ": " + fault;
                    }
                }
            }
            // Each copy goes before the next template is loaded. The collected label pointers are
            // dead from here on, and their vector ends with this pass of the loop.
            session.World().Destroy(*copy);
        }
        EXPECT_EQ(overflows, "") << "language " << language;
    }
    // Guards against a pass in which hardly any label was found. The count runs over all languages
    // and takes one per label, without the extra texts from code.
    EXPECT_GT(checked, 100u);
}

}  // namespace
}  // namespace ui_test
